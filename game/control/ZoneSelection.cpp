#include "game/control/ZoneSelection.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/control/ControlPace.h"

namespace {

constexpr float kRingLargest = 10;  // the destination ring hides past this scale
constexpr float kRingGrowth = 30;   // scale per second
constexpr float kDriftLongest = 3;  // the multi marker hides past this value
constexpr float kDriftGrowth = 5;   // value per second

}  // namespace

void ZoneSelection::onStart() {
  myTransform = &object();
}

void ZoneSelection::Zone(glm::vec3 newPos) {
  myTransform = &object();
  object().setActive(true);
  value = 1;
  transform().setPosition(newPos);
  transform().setLocalScale(glm::vec3(1));
  type = 1;
}

void ZoneSelection::Multi(glm::vec3 newPos) {
  myTransform = &object();
  object().setActive(true);
  value = 1;
  transform().setPosition(newPos + glm::vec3(0, 0.1f, 0));
  type = 2;
}

void ZoneSelection::onUpdate() {
  const float frameTime = world().time().deltaTime();
  if (type == 1) {
    if (value > kRingLargest) {
      object().setActive(false);
      return;
    }
    value += kRingGrowth * frameTime;
    transform().setLocalScale(glm::vec3(value));
  } else if (type == 2) {
    if (value > kDriftLongest) {
      object().setActive(false);
      return;
    }
    value += kDriftGrowth * frameTime;
    // A step of value / 5 a frame at 60 frames a second, the same drift at any rate.
    const float step = controlpace::perReferenceFrame(value / 5, frameTime);
    transform().setPosition(transform().position() + glm::vec3(step, 0, step));
  }
}

ENG_COMPONENT(ZoneSelection, order::Control + 2) {
  t.field("type", &ZoneSelection::type,
          "1 destination ring, 2 multi-selection marker, -1 never shown");
}
