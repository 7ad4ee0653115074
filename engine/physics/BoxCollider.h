#pragma once
// A box centred on the collider's centre, along the object's own axes.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};  // edge lengths in the object's units, each > 0 (else out of the world)

  void describe(detail::ShapeDesc& out, glm::vec3 lossyScale) const override;
};

}  // namespace eng
