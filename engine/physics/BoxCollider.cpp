/*
 * Scales the box into half extents and an offset, and leaves the shape's kind at its default when
 * the box has a zero or negative extent.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineOrder.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace eng {

void BoxCollider::describe(detail::ShapeDesc& out, glm::vec3 s) const {
  // Edge 2 under scale -3 gives half extent 3; only the offset keeps the sign.
  const glm::vec3 half = 0.5f * size * glm::abs(s);
  out = {};
  out.offset = center * s;
  if (!(std::min({half.x, half.y, half.z}) > 0.0f)) return;  // a flat box is no volume
  out.kind = detail::ShapeDesc::Kind::Box;
  out.halfExtents = half;
}

ENG_COMPONENT(BoxCollider, order::Data) {
  Collider::describeBase(t);
  t.field("size", &BoxCollider::size, "edge lengths in the object's units, each > 0");
}

}  // namespace eng
