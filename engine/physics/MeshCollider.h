#pragma once
// The triangle mesh of the object's MeshFilter as a static collider: ground,
// buildings, scenery. It never belongs to a rigid body (a mesh cannot move with
// one), and it is out of the world while the object has no mesh. Rays hit its
// front faces only, so a ray leaving a closed mesh from inside does not hit it.
#include "engine/core/Handle.h"
#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"

namespace eng {

class MeshFilter;

class MeshCollider : public Collider {
 public:
  // The mesh it uses now: its object's MeshFilter mesh, or none.
  MeshPtr mesh() const;

  void describe(detail::ShapeDesc& out, glm::vec3 lossyScale) const override;

 private:
  mutable Ref<MeshFilter> filter_;  // found again when empty
};

}  // namespace eng
