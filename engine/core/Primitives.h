#pragma once
// Simple meshes made in code, centred on the origin, with upward or outward
// front faces and one colour.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Mesh.h"

namespace eng::primitives {

// A box of the given size.
MeshPtr box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
// A flat square in the x-z plane facing up, divided into cells a side.
MeshPtr plane(float size, int cells = 1, glm::vec4 color = glm::vec4(1.0f));

}  // namespace eng::primitives
