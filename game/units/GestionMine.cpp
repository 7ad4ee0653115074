/*
 * Marks a mine free at start; Peons then flip the flag on entering and leaving.
 */
#include "game/units/GestionMine.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

void GestionMine::onStart() {
  isEmpty = true;
}

ENG_COMPONENT(GestionMine, order::Resources) {
  t.field("isEmpty", &GestionMine::isEmpty, "no Peon is inside the mine");
}
