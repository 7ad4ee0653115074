#include "game/units/deplacementUniteVolante.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/ExecutionOrder.h"
#include "game/match/MatchState.h"
#include "game/units/ControlObjHandler.h"

namespace {

// Where the ray meets the horizontal plane at height y, in front of its origin.
std::optional<glm::vec3> hitHorizontalPlane(const eng::Ray& ray, float y) {
  if (ray.direction.y == 0.0f) return std::nullopt;
  const float distance = (y - ray.origin.y) / ray.direction.y;
  if (distance <= 0.0f) return std::nullopt;
  return ray.at(distance);
}

// Panels that own the screen: no tap reaches the map while one is up.
bool menuLockHolds() {
  return MatchState::menuConstructionActif || MatchState::menuOrcActif ||
         MatchState::AfficherInfoBatiment || MatchState::fin > 90;
}

}  // namespace

ControlObjHandler* deplacementUniteVolante::unit() const {
  for (eng::Object* o = &object(); o; o = o->parent())
    if (ControlObjHandler* record = o->get<ControlObjHandler>()) return record;
  return nullptr;
}

void deplacementUniteVolante::onStart() {
  myTransform = &object();
  const glm::vec3 at = transform().position();
  depart = {at.x, minimumHeight, at.z};
  // Born lower than it may fly, it holds where it will be lifted to; the
  // ground below would call it down again every frame.
  destinationPosition = at.y < minimumHeight ? depart : at;
}

bool deplacementUniteVolante::obeysDoubleTap(const ControlObjHandler* record) const {
  // Only the player's own flyers, and only those he has selected; selection
  // shows as the unit's ring ("SelectedIndicator"), which is what this reads
  // until the selection lists exist.
  if (!record || record->numeroEquipe != 1 || menuLockHolds()) return false;
  const eng::Object* ring = record->object().child("SelectedIndicator");
  return ring && ring->activeSelf();
}

void deplacementUniteVolante::answerDoubleTap(ControlObjHandler* record) {
  if (!eng::Input::getMouseButtonDown(0)) return;
  if (eng::UiSystem::of(world()).isPointerOverControl()) return;
  const float now = static_cast<float>(world().time().time());
  if (now - lastClickTime < catchTime && obeysDoubleTap(record)) {
    if (const eng::Camera* camera = eng::Camera::main()) {
      const glm::vec3 at = transform().position();
      const eng::Ray ray = camera->screenPointToRay(eng::Input::mousePosition());
      if (auto hit = hitHorizontalPlane(ray, at.y)) {
        destinationPosition = *hit;
        if (*hit != at) transform().lookAt(*hit);
      }
    }
  }
  lastClickTime = now;
}

void deplacementUniteVolante::onUpdate() {
  ControlObjHandler* record = unit();
  if (!initialisation) {
    if (record) record->mode = Mode::Block;
    initialisation = true;
  }

  eng::Transform& t = transform();
  glm::vec3 at = t.position();
  if (at.y < minimumHeight) {
    depart = {at.x, minimumHeight, at.z};
    t.setPosition(depart);
    at = depart;
  }

  destinationDistance = glm::distance(at, destinationPosition);
  if (destinationDistance < arrivalDistance)
    moveSpeed = 0;
  else if (destinationDistance > arrivalDistance)
    moveSpeed = speed;

  answerDoubleTap(record);

  if (destinationDistance > arrivalDistance) {
    const glm::vec3 to = destinationPosition - at;
    const float left = glm::length(to);
    const float step = moveSpeed * world().time().deltaTime();
    t.setPosition(step >= left ? destinationPosition : at + to * (step / left));
  } else if (record && record->mode != Mode::Attack) {
    record->mode = Mode::Idle;
  }
}

ENG_COMPONENT(deplacementUniteVolante, order::Units) {
  t.field("destinationPosition", &deplacementUniteVolante::destinationPosition,
          "where it flies to, world units; its own position at start");
  t.field("moveSpeed", &deplacementUniteVolante::moveSpeed,
          "current speed, world units per second");
  t.field("speed", &deplacementUniteVolante::speed, "cruising speed, world units per second");
  t.field("catchTime", &deplacementUniteVolante::catchTime,
          "longest gap between two presses of a double tap, seconds");
  t.field("depart", &deplacementUniteVolante::depart,
          "where it is lifted to when below 10; set from the position at start");
}
