/*
 * Computes bounding spheres for meshes and carries them through matrices.
 */
#include "engine/core/Bounds.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Mesh.h"

namespace eng {

Sphere boundsOf(const Mesh& mesh) {
  if (mesh.positions.empty()) return {};
  glm::vec3 lo = mesh.positions.front(), hi = lo;
  for (const glm::vec3& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Sphere s{(lo + hi) * 0.5f, 0.0f};
  float farthest = 0.0f;  // squared
  // A second pass is needed because the centre is known only after the first; comparing squared
  // distances leaves a single square root.
  for (const glm::vec3& p : mesh.positions) {
    const glm::vec3 d = p - s.centre;
    farthest = std::max(farthest, glm::dot(d, d));
  }
  s.radius = std::sqrt(farthest);
  return s;
}

Sphere transformed(const Sphere& s, const glm::mat4& m) {
  // Axis scales of 1, 2 and 3 multiply the radius by 3, so stretching cannot push a point outside.
  const float scale = std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  return {glm::vec3(m * glm::vec4(s.centre, 1.0f)), s.radius * scale};
}

}  // namespace eng
