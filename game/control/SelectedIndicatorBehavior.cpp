#include "game/control/SelectedIndicatorBehavior.h"

#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/ExecutionOrder.h"

namespace {

constexpr float kReach = 10;  // how far below the indicator the ground is looked for

bool slopedGround(std::string_view name) {
  return name.find("Terrain") != std::string_view::npos ||
         name.find("PlatformSloped") != std::string_view::npos;
}

// The smallest turn that takes unit vector `from` onto unit vector `to`.
glm::quat turnBetween(glm::vec3 from, glm::vec3 to) {
  const float cosine = glm::dot(from, to);
  if (cosine > 0.99999f) return glm::quat(1, 0, 0, 0);
  if (cosine < -0.99999f) {
    // Opposite: half a turn about any axis square to `from`.
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), from);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 0, 1), from);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(from, to)));
}

}  // namespace

void SelectedIndicatorBehavior::onUpdate() {
  const eng::Ray down{transform().position(), {0, -1, 0}};
  target = eng::Physics::of(world()).raycast(down, kReach, {~IgnoreLayerMask.bits});
  if (!target) return;
  const eng::Object* ground = target->object.get();
  if (!ground || !slopedGround(ground->name())) return;
  // Up along the surface, keeping the turn as small as it can be.
  const glm::quat tilt = turnBetween(transform().up(), glm::normalize(target->normal));
  transform().setRotation(tilt * transform().rotation());
}

ENG_COMPONENT(SelectedIndicatorBehavior, order::Control + 3) {
  t.field("IgnoreLayerMask", &SelectedIndicatorBehavior::IgnoreLayerMask,
          "layers the downward ray does not see");
}
