#pragma once
// The volume a camera sees, as six planes in world space, read from its
// view-projection matrix; drawing keeps only what meets it.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Bounds.h"

namespace eng {

class Camera;

class Frustum {
 public:
  // From clip = viewProjection * world, with x, y and z each in -w..w on screen.
  explicit Frustum(const glm::mat4& viewProjection);
  // The camera's view: its projection times its view.
  static Frustum of(const Camera& camera);

  // The sphere is inside or touches the volume (a sphere near a corner may
  // pass although it misses it: never the other way round).
  bool meets(const Sphere& sphere) const;

 private:
  // a x + b y + c z + d >= 0 inside, (a, b, c) of unit length: left, right,
  // bottom, top, near, far.
  std::array<glm::vec4, 6> planes_;
};

}  // namespace eng
