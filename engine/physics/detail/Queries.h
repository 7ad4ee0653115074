#pragma once
// Ray casts and sphere overlaps against the simulation's colliders. A collider
// counts when its own object's layer is in the mask, it is not a trigger or
// triggers are asked for, and its object is not waiting to be destroyed.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/FieldTraits.h"
#include "engine/physics/RaycastHit.h"

namespace eng::detail {

class Simulation;

class Queries {
 public:
  static std::optional<RaycastHit> raycast(const Simulation& sim, const Ray& ray, float maxDistance,
                                           LayerMask mask, bool hitTriggers);
  static std::vector<RaycastHit> raycastAll(const Simulation& sim, const Ray& ray,
                                            float maxDistance, LayerMask mask, bool hitTriggers);
  static std::vector<Ref<Collider>> overlapSphere(const Simulation& sim, glm::vec3 center,
                                                  float radius, LayerMask mask, bool hitTriggers);
};

}  // namespace eng::detail
