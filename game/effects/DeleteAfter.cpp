/*
 * Counts a timer down by each frame's scaled time and then destroys the object.
 */
#include "game/effects/DeleteAfter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(DeleteAfter, order::Effects) {
  t.field("timeBeforeDelete", &DeleteAfter::timeBeforeDelete,
          "seconds before the object is destroyed");
}

void DeleteAfter::onUpdate() {
  timeBeforeDelete -= world().time().deltaTime();
  // The pending check keeps a second request from following while the object is already going.
  if (timeBeforeDelete < 0.0f && !destroyPending()) world().destroy(object());
}
