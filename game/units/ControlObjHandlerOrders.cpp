// Orders, the small accessors selection uses, and the area selection.
#include "game/units/ControlObjHandler.h"

void ControlObjHandler::allerVers(glm::vec3) {}
void ControlObjHandler::allerVersAuto(glm::vec3) {}
void ControlObjHandler::allerSurObjet(eng::Object*) {}
void ControlObjHandler::allerSurEnemy(eng::Object*) {}
void ControlObjHandler::activerAgent() {}
void ControlObjHandler::desactiverAgent() {}
void ControlObjHandler::setActiveTarget(bool val) {
  active_target = val;
}
bool ControlObjHandler::isActiveTarget() const {
  return active_target;
}
void ControlObjHandler::SetPositionReached(bool val) {
  PositionReached = val;
}
bool ControlObjHandler::isPositionReached() const {
  return PositionReached;
}
bool ControlObjHandler::Moveable() const {
  return MovementToggle;
}
void ControlObjHandler::setMoveable(bool val) {
  MovementToggle = val;
}
bool ControlObjHandler::isActiveCollision() const {
  return active_collision;
}
bool ControlObjHandler::isValidMovePathTileCount() const {
  return true;
}
bool ControlObjHandler::isInFOV(glm::vec3) const {
  return false;
}
void ControlObjHandler::SetObserverData(const ControlObjObserverData& data) {
  observerData = data;
}
const ControlObjObserverData& ControlObjHandler::getObserverData() const {
  return observerData;
}
std::vector<eng::Ref<eng::Object>> ControlObjHandler::DetermineInMultiSelect(glm::vec2, glm::vec2) {
  return {};
}
std::string ControlObjHandler::GetCurrentPlayingAnimationClip() {
  return {};
}
void ControlObjHandler::TestAllAnims() {}
