#include "engine/core/MeshFilter.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

ENG_COMPONENT(MeshFilter, order::Data) {}

}  // namespace eng
