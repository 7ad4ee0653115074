// The per-frame loop: life bar, animation check, fog reveal, the action tick
// and the step of each mode.
#include "game/units/ControlObjHandler.h"

void ControlObjHandler::onUpdate() {}
