#include "engine/core/Frustum.h"

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"

namespace eng {

Frustum::Frustum(const glm::mat4& m) {
  // Rows of the matrix (glm stores columns): a point is inside where
  // -w <= x, y, z <= w, so each plane is the w row plus or minus another.
  auto row = [&m](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const glm::vec4 w = row(3);
  planes_ = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
  for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

Frustum Frustum::of(const Camera& camera) {
  return Frustum(camera.projection() * camera.view());
}

bool Frustum::meets(const Sphere& s) const {
  for (const glm::vec4& p : planes_)
    if (glm::dot(glm::vec3(p), s.centre) + p.w < -s.radius) return false;
  return true;
}

}  // namespace eng
