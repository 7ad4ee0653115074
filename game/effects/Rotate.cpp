/*
 * Turns the object by speed degrees about each chosen axis, every frame.
 */
#include "game/effects/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(Rotate, order::Effects) {
  t.field("X", &Rotate::X, "turn about the own right axis");
  t.field("Y", &Rotate::Y, "turn about the own up axis");
  t.field("Z", &Rotate::Z, "turn about the own forward axis");
  t.field("speed", &Rotate::speed, "degrees per frame");
}

void Rotate::onUpdate() {
  eng::Transform& t = transform();
  // Turns about different axes do not commute, so with several chosen the order X, Y, Z shapes the
  // result.
  if (X) t.rotate({speed, 0.0f, 0.0f});
  if (Y) t.rotate({0.0f, speed, 0.0f});
  if (Z) t.rotate({0.0f, 0.0f, speed});
}
