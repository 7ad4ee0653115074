// Search for an enemy, the fight step of each kind, the chase, and the damage
// a unit takes.
#include "game/units/ControlObjHandler.h"

void ControlObjHandler::rechercheAdversaire() {}
bool ControlObjHandler::checkIfAdversaireActif() {
  return false;
}
void ControlObjHandler::attaquer1(int32_t) {}
void ControlObjHandler::attaquer2(int32_t, eng::Object*) {}
void ControlObjHandler::attaquerParArcher(eng::Object*) {}
void ControlObjHandler::attaquerParTourelle(eng::Object*) {}
