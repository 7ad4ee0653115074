/*
 * Registers the mine marker with the engine; it exposes no fields.
 */
#include "game/units/TriggerMine.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(TriggerMine, order::Resources) {}
