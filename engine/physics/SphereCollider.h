#pragma once
// A sphere around the collider's centre; a non-uniform scale uses its largest axis.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // in the object's units, >= 0

  void describe(detail::ShapeDesc& out, glm::vec3 lossyScale) const override;
};

}  // namespace eng
