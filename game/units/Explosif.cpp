/*
 * Counts an effect's remaining seconds down by frame time and destroys its object once they drop
 * below zero.
 */
#include "game/units/Explosif.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

void Explosif::onUpdate() {
  dt -= world().time().deltaTime();
  if (dt < 0) world().destroy(object());
}

ENG_COMPONENT(Explosif, order::Effects) {
  t.field("dt", &Explosif::dt, "seconds left before the object is removed");
}
