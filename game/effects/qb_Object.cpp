/*
 * Registers a marker component that has no fields or operations.
 */
#include "game/effects/qb_Object.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(qb_Object, order::Effects) {}
