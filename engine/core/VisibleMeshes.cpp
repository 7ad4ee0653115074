#include "engine/core/VisibleMeshes.h"

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Frustum.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

const Sphere& VisibleMeshes::boundsOf(const MeshPtr& mesh) {
  Bounds& b = bounds_[mesh.get()];
  if (b.mesh.expired()) {  // new, or a new mesh at an old one's address
    b.mesh = mesh;
    b.sphere = eng::boundsOf(*mesh);
  }
  return b.sphere;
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
    const MeshFilter* filter = renderer->object().get<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->indices.empty()) continue;
    const glm::mat4& model = renderer->transform().localToWorld();
    const Sphere bounds = transformed(boundsOf(filter->mesh), model);
    if (!frustum.meets(bounds)) continue;
    const MeshPtr* mesh = &filter->mesh;
    if (filter->distantMesh && !filter->distantMesh->indices.empty() &&
        filter->distantFrom > 0.0f && glm::distance(bounds.centre, eye) >= filter->distantFrom)
      mesh = &filter->distantMesh;
    visible_.push_back({renderer, mesh, &model, glm::dot(glm::vec3(model[3]) - eye, forward)});
  }
  return visible_;
}

}  // namespace eng
