// The Peon's gathering of gold and wood.
#include "game/units/ControlObjHandler.h"

// Gathering is built in a later round; the behaviour loop already calls these.
void ControlObjHandler::rechercherArbre() {}
void ControlObjHandler::AbattreArbre() {}
void ControlObjHandler::SortirArbre() {}
void ControlObjHandler::EntrerMine() {}
void ControlObjHandler::sortirMine() {}
void ControlObjHandler::EntrerSiege() {}
bool ControlObjHandler::stepMoveToRessource() {
  return false;
}
bool ControlObjHandler::stepWaitDevansMine() {
  return false;
}
