/*
 * Registers the marker without fields: being present and enabled is enough.
 */
#include "engine/nav/NavMeshWalkable.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

ENG_COMPONENT(NavMeshWalkable, order::Data) {}

}  // namespace eng
