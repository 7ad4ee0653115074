/*
 * Works out a capsule's scaled radius and the length of its straight middle part, which the shape
 * description holds instead of the end-to-end height.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineOrder.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace eng {

ENG_ENUM(CapsuleAxis, {"X", 0}, {"Y", 1}, {"Z", 2});

void CapsuleCollider::describe(detail::ShapeDesc& out, glm::vec3 s) const {
  const glm::vec3 a = glm::abs(s);
  const int k = static_cast<int>(axis);
  out = {};
  out.offset = center * s;
  // For Y (1) the indices wrap to 2 and 0, the two cross axes.
  const float across = std::max(a[(k + 1) % 3], a[(k + 2) % 3]);
  const float r = radius * across;
  if (!(r > 0.0f)) return;
  out.kind = detail::ShapeDesc::Kind::Capsule;
  out.radius = r;
  // Height 2 and radius 0.5 leave 1 between the caps. Scaled by 3 across only, the caps need 3, so
  // the length stops at 0.
  out.height = std::max(0.0f, height * a[k] - 2.0f * r);
  out.axis = k;
}

ENG_COMPONENT(CapsuleCollider, order::Data) {
  Collider::describeBase(t);
  t.field("radius", &CapsuleCollider::radius, "in the object's units, > 0");
  t.field("height", &CapsuleCollider::height, "end to end with the caps, object's units");
  t.field("axis", &CapsuleCollider::axis, "the object's axis it lies along: X, Y or Z");
}

}  // namespace eng
