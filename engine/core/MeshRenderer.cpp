/*
 * Registers the material and shadow fields of MeshRenderer under the names by which scene data can
 * set them.
 */
#include "engine/core/MeshRenderer.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

ENG_COMPONENT(MeshRenderer, order::Data) {
  t.field("material", &MeshRenderer::material, "colour, texture and blending of the mesh");
  t.field("castShadow", &MeshRenderer::castShadow, "a round shadow on the ground below");
}

}  // namespace eng
