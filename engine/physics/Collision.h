#pragma once
// What a component is told in onCollisionEnter: the other collider and where
// the two touch. Values describe the contact from the receiver's side.
#include <array>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace eng {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.0f};    // world position, midway between the two surfaces
  glm::vec3 normal{0.0f};   // unit, from the other collider toward the receiver
  float separation = 0.0f;  // world units; negative while the shapes overlap
};

struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Object> object;        // the object that owns the other collider's body
  Ref<Rigidbody> rigidbody;  // the other collider's rigid body, or empty
  // Velocity of the other body minus the receiver's, before the step, units per second.
  glm::vec3 relativeVelocity{0.0f};
  std::array<ContactPoint, 4> contacts{};  // the first contactCount are set
  int contactCount = 0;                    // 1 to 4
};

}  // namespace eng
