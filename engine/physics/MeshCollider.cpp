/*
 * Describes the mesh of the object's MeshFilter as a collision shape, with the filter looked up on
 * demand and kept in filter_ for later calls.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineOrder.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Object.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace eng {

MeshPtr MeshCollider::mesh() const {
  // An empty filter_ is tried again on each call, so a MeshFilter added later is still found.
  if (!filter_) filter_ = object().get<MeshFilter>();
  return filter_ ? filter_->mesh : nullptr;
}

void MeshCollider::describe(detail::ShapeDesc& out, glm::vec3 s) const {
  out = {};
  out.offset = center * s;
  if (!filter_) filter_ = object().get<MeshFilter>();
  const Mesh* m = filter_ ? filter_->mesh.get() : nullptr;
  if (!m || m->triangleCount() == 0) return;
  const glm::vec3 a = glm::abs(s);
  if (!(std::min({a.x, a.y, a.z}) > 1e-6f)) return;  // flattened to nothing
  out.kind = detail::ShapeDesc::Kind::Mesh;
  out.mesh = m;
  // Signs are kept here, unlike in the size test above, since mirroring changes a mesh's shape.
  out.scale = s;
}

ENG_COMPONENT(MeshCollider, order::Data) {
  Collider::describeBase(t);
}

}  // namespace eng
