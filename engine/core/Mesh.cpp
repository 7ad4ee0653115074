/*
 * Builds smooth normals by adding each triangle's cross product to its three corners, then scaling
 * the sums to unit length.
 */
#include "engine/core/Mesh.h"

#include <glm/geometric.hpp>

namespace eng {

void Mesh::computeNormals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const glm::vec3 a = positions[indices[i]], b = positions[indices[i + 1]],
                    c = positions[indices[i + 2]];
    const glm::vec3 n = glm::cross(b - a, c - a);  // area-weighted
    for (size_t k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  for (auto& n : normals) {
    const float len = glm::length(n);
    // A position in no triangle, or whose sum cancels out, has no direction and points up.
    n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
  }
}

}  // namespace eng
