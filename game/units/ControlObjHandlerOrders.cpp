// Orders, the small accessors selection uses, and the area selection.
#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/audio/SoundManager.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/deplacementUniteVolante.h"

namespace {

void moveCue(TypePerso kind) {
  if (kind == TypePerso::Peon)
    SoundManager::playMovePeon();
  else
    SoundManager::playMove();
}

}  // namespace

// Refused while actif is false, as for a Peon inside a mine or chopping, so an order cannot pull
// it out halfway. A flying unit leaves after the mode, timers and cue, with its targets untouched;
// a ground unit drops both its target and the second attacker.
void ControlObjHandler::allerVers(glm::vec3 pos) {
  if (!actif) return;
  lastMouvement = 0;
  mode = Mode::MoveToPosition;
  moveCue(typePerso);
  dtAction = 0;
  if (flying()) return;
  activerAgent();
  adversaire.gameObjectRTS.reset();
  adversaire.gameObjectRTS2.reset();
  if (eng::NavMeshAgent* a = navAgent(); a && a->enabled()) a->setDestination(pos);
}

// The silent form, used for the walk to the rally point at start: no actif test, no sound, and the
// current targets are kept.
void ControlObjHandler::allerVersAuto(glm::vec3 pos) {
  mode = Mode::MoveToPosition;
  dtAction = 0;
  lastMouvement = 0;
  if (flying()) return;
  activerAgent();
  if (eng::NavMeshAgent* a = navAgent(); a && a->enabled()) a->setDestination(pos);
}

void ControlObjHandler::allerSurObjet(eng::Object* obj) {
  if (!actif || !obj) return;
  ObjRessource = obj;
  // Kept apart from the reference because it outlives the tree: once the tree is gone,
  // rechercherArbre measures from this point to find the next one.
  ObjRessourcePosition = obj->transform().position();
  lastMouvement = 0;
  mode = Mode::MoveToRessource;
  moveCue(typePerso);
  // Starts the wait again: in front of a mine, stepWaitDevansMine lets the Peon in only when this
  // has passed 3 seconds.
  dtAction = 0;
  // Must come before setDestination, which is skipped while the agent is off; AbattreArbre and
  // EntrerMine both switch it off.
  activerAgent();
  adversaire.gameObjectRTS.reset();
  adversaire.gameObjectRTS2.reset();
  if (eng::NavMeshAgent* a = navAgent(); a && a->enabled()) a->setDestination(ObjRessourcePosition);
}

// A null target still changes the mode, plays the cue and drops the second attacker, but leaves
// the current target as it was.
void ControlObjHandler::allerSurEnemy(eng::Object* obj) {
  if (!actif) return;
  lastMouvement = 0;
  mode = Mode::MoveToPosition;
  moveCue(typePerso);
  dtAction = 0;
  if (obj && flying()) {
    // Flies over the target at its own height.
    if (auto* flight = object().get<deplacementUniteVolante>()) {
      const glm::vec3 at = obj->transform().position();
      flight->destinationPosition.x = at.x;
      flight->destinationPosition.z = at.z;
    }
  } else if (obj) {
    activerAgent();
    adversaire.gameObjectRTS = obj;
    // The target's own measures: a unit after a big building keeps its reach.
    measureTarget(adversaire, *obj);
    if (eng::NavMeshAgent* a = navAgent(); a && a->enabled())
      a->setDestination(obj->transform().position());
  }
  adversaire.gameObjectRTS2.reset();
}

void ControlObjHandler::activerAgent() {
  if (flying()) return;
  if (auto* a = object().get<eng::NavMeshAgent>(); a && !a->enabled()) a->setEnabled(true);
}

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
  return false;
}

// Compares x and y with the screen's size, so the point has to be in screen pixels already. The
// borders count as inside, and z is not looked at.
bool ControlObjHandler::isInFOV(glm::vec3 worldPos) const {
  const eng::Screen& s = eng::screen();
  return worldPos.x >= 0 && worldPos.x <= static_cast<float>(s.width) && worldPos.y >= 0 &&
         worldPos.y <= static_cast<float>(s.height);
}

void ControlObjHandler::SetObserverData(const ControlObjObserverData& data) {
  observerData = data;
}
const ControlObjObserverData& ControlObjHandler::getObserverData() const {
  return observerData;
}

// Corners are screen points with y counted from the top; either corner may be
// the larger on either axis.
std::vector<eng::Ref<eng::Object>> ControlObjHandler::DetermineInMultiSelect(glm::vec2 init,
                                                                             glm::vec2 end) {
  std::vector<eng::Ref<eng::Object>> result;
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return result;
  const float height = static_cast<float>(eng::screen().height);
  const float xMin = std::min(init.x, end.x), xMax = std::max(init.x, end.x);
  const float yMin = std::min(init.y, end.y), yMax = std::max(init.y, end.y);
  // Only units in this list can be picked, so a Peon inside a mine is passed over: EntrerMine
  // takes it out and sortirMine puts it back.
  for (const eng::Ref<eng::Object>& entry : control_handlers) {
    const eng::Object* unit = entry.get();
    if (!unit) continue;
    const glm::vec3 s = cam->worldToScreenPoint(unit->transform().position());
    // Behind the camera a projection lands mirrored on the screen.
    if (s.z <= 0) continue;
    // Screen points come with y counted from the bottom, the corners from the top: on a screen
    // 1080 high, y 200 becomes 880.
    const float a = s.x, b = height - s.y;
    if (a < xMin || a > xMax || b < yMin || b > yMax) continue;
    if (std::find(result.begin(), result.end(), entry) == result.end()) result.push_back(entry);
  }
  return result;
}

// Looks at the first state only: the result is empty when that one is not playing, even if another
// is, and also without an animation or states.
std::string ControlObjHandler::GetCurrentPlayingAnimationClip() {
  eng::Animation* anim = _animation.get();
  if (!anim) return {};
  const auto& states = anim->states();
  if (states.empty() || !states.front().playing()) return {};
  return states.front().name();
}

void ControlObjHandler::TestAllAnims() {
  eng::Animation* anim = _animation.get();
  if (!anim) return;
  std::vector<std::string> names;
  for (const eng::AnimationState& s : anim->states()) names.push_back(s.name());
}
