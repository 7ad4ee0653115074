/*
 * Has the world destroy the object that carries this component, at its start.
 */
#include "game/effects/DeleteOnStart.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(DeleteOnStart, order::Effects) {}

void DeleteOnStart::onStart() {
  world().destroy(object());
}
