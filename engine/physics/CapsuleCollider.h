#pragma once
// A capsule (a cylinder with round ends) around the collider's centre, along
// one of the object's axes. The radius scales with the larger of the two other axes.
#include "engine/physics/Collider.h"

namespace eng {

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // in the object's units, >= 0
  float height = 2.0f;  // end to end, caps included, in the object's units; at least 2 * radius
  CapsuleAxis axis = CapsuleAxis::Y;

  void describe(detail::ShapeDesc& out, glm::vec3 lossyScale) const override;
};

}  // namespace eng
