#include "game/effects/qb_ObjectContainer.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

// Registers a marker component that has no fields or operations.
ENG_COMPONENT(qb_ObjectContainer, order::Effects) {}
