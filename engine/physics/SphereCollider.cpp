/*
 * Describes a sphere by its radius, scaled by the largest axis of the object's scale regardless of
 * sign.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineOrder.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace eng {

void SphereCollider::describe(detail::ShapeDesc& out, glm::vec3 s) const {
  const glm::vec3 a = glm::abs(s);
  out = {};
  out.offset = center * s;
  // Radius 0.5 under scale (1, -4, 2) gives 2.
  const float r = radius * std::max({a.x, a.y, a.z});
  // A NaN radius fails this test as well and leaves no shape.
  if (!(r > 0.0f)) return;
  out.kind = detail::ShapeDesc::Kind::Sphere;
  out.radius = r;
}

ENG_COMPONENT(SphereCollider, order::Data) {
  Collider::describeBase(t);
  t.field("radius", &SphereCollider::radius, "in the object's units, > 0");
}

}  // namespace eng
