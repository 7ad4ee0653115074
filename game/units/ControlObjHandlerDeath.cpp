// What happens when a unit is destroyed: counters, score, team list, removal.
#include "game/units/ControlObjHandler.h"

void ControlObjHandler::onDestroy() {}
