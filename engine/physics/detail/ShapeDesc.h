#pragma once
// A collider's shape in world units (its object's lossy scale applied), as the
// collider types describe it and the simulation builds it. No Bullet here.
#include <glm/vec3.hpp>

namespace eng {
struct Mesh;
}

namespace eng::detail {

struct ShapeDesc {
  enum class Kind { None, Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::None;       // None: nothing usable (no mesh, a zero size)
  glm::vec3 offset{0.0f};       // scaled centre, in the object's axes
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere, capsule
  float height = 0.0f;          // capsule: between the centres of its caps
  int axis = 1;                 // capsule: 0 x, 1 y, 2 z
  const Mesh* mesh = nullptr;   // mesh: identity only, the collider keeps it alive
  glm::vec3 scale{1.0f};        // mesh: scale of its vertices

  bool operator==(const ShapeDesc&) const = default;
};

}  // namespace eng::detail
