#pragma once
// A ray's hit on a collider.
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace eng {

class Collider;
class Object;
class Rigidbody;

struct RaycastHit {
  glm::vec3 point{0.0f};     // world position of the hit
  glm::vec3 normal{0.0f};    // unit surface normal at the hit, facing the ray's origin side
  float distance = 0.0f;     // from the ray's origin, world units
  Ref<Collider> collider;    // the collider hit
  Ref<Object> object;        // the object that owns its body: the rigid body's, else the collider's
  Ref<Rigidbody> rigidbody;  // the collider's rigid body, or empty
};

}  // namespace eng
