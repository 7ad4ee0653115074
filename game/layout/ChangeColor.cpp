/*
 * Swings the green of an image between two limits by a fixed step a frame, turning sens at each
 * limit.
 */
#include "game/layout/ChangeColor.h"

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ExecutionOrder.h"

namespace {
constexpr float kStep = 0.05f;  // green gained or lost a frame
}

void ChangeColor::onStart() {
  if (!img) img = object().get<eng::Image>();
}

void ChangeColor::onUpdate() {
  // The limits are tested before the step is added, so green passes the upper one by up to a step
  // before it turns.
  if (value > maxValue) sens = -1;
  float step = static_cast<float>(sens) * kStep;
  if (value < minValue) {
    sens = 1;
    // The step above came from the old sens, so it is set anew; from value 0 and sens 0, green
    // goes to 0.05.
    step = kStep;
  }
  value += step;
  if (eng::Image* i = img.get()) i->color = glm::vec4(0, value, 0, 1);
}

ENG_COMPONENT(ChangeColor, order::Interface) {
  t.field("img", &ChangeColor::img, "the image; this object's when empty");
  t.field("value", &ChangeColor::value, "current green");
  t.field("minValue", &ChangeColor::minValue, "lowest green of the swing");
  t.field("maxValue", &ChangeColor::maxValue, "highest green of the swing");
  t.field("sens", &ChangeColor::sens, "direction of the swing");
}
