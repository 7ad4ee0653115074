/*
 * Forwards a unit entering the trigger to its own EntrerSiege; an object without a
 * ControlObjHandler is ignored.
 */
#include "game/units/TriggerSiege.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/ExecutionOrder.h"
#include "game/units/ControlObjHandler.h"

void TriggerSiege::onTriggerEnter(eng::Collider& other) {
  if (auto* unit = other.object().get<ControlObjHandler>()) unit->EntrerSiege();
}

ENG_COMPONENT(TriggerSiege, order::Resources) {}
