/*
 * Gathers what a camera should draw: it walks the renderers in the world's type index, tests each
 * one's bounding sphere against the frustum, and picks the near or the distant mesh. Spheres and
 * drawable flags come from a cache keyed by mesh address, filled by boundsOf the first time a mesh
 * is met. The result is a member list, rebuilt by each collect.
 */
#include "engine/core/VisibleMeshes.h"

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Frustum.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

const VisibleMeshes::Bounds& VisibleMeshes::boundsOf(const MeshPtr& mesh) {
  Bounds& b = bounds_[mesh.get()];
  // Compared by owner, without reading the mesh: the entry's weak handle
  // keeps the old mesh's owner alive, so a new mesh at its address has
  // another owner.
  if (b.mesh.owner_before(mesh) || mesh.owner_before(b.mesh)) {
    b.mesh = mesh;
    b.sphere = eng::boundsOf(*mesh);
    b.drawable = !mesh->indices.empty();
  }
  return b;
}

const std::vector<VisibleMesh>& VisibleMeshes::collect(const World& world, const Camera& camera) {
  static const TypeInfo& rendererType = TypeRegistry::instance().of<MeshRenderer>();
  if (++calls_ % 256 == 0)  // now and then, forget the meshes that are gone
    std::erase_if(bounds_, [](const auto& entry) { return entry.second.mesh.expired(); });
  const Frustum frustum = Frustum::of(camera);
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  visible_.clear();
  for (Behaviour* b : world.componentsOfType(rendererType)) {
    if (!b->isActiveAndEnabled()) continue;
    const auto* renderer = static_cast<const MeshRenderer*>(b);
    const MeshFilter* filter = renderer->object().getRegistered<MeshFilter>();
    if (!filter || !filter->mesh) continue;
    const Bounds& own = boundsOf(filter->mesh);
    if (!own.drawable) continue;
    const glm::mat4& model = renderer->transform().localToWorld();
    const Sphere bounds = transformed(own.sphere, model);
    if (!frustum.meets(bounds)) continue;
    const MeshPtr* mesh = &filter->mesh;
    // A distantFrom of 0 or less turns the swap off, and a distant mesh without triangles leaves
    // the near one in place. Culling has already used the near mesh's sphere.
    if (filter->distantMesh && filter->distantFrom > 0.0f &&
        glm::distance(bounds.centre, eye) >= filter->distantFrom &&
        boundsOf(filter->distantMesh).drawable)
      mesh = &filter->distantMesh;
    // Column 3 of the matrix is the object's origin. With the eye at z = 5 looking along -z, an
    // object at z = 0 gets (0 - 5) * -1 = 5; a negative depth lies behind the eye.
    visible_.push_back({renderer, mesh, &model, glm::dot(glm::vec3(model[3]) - eye, forward)});
  }
  return visible_;
}

}  // namespace eng
