/*
 * Converts between world points and screen pixels through the camera, in both directions.
 */
#include "game/bot/ScreenProjection.h"

#include "engine/core/Camera.h"

namespace bot {

std::optional<glm::vec2> onMap(const eng::Camera& camera, glm::vec3 world, const MapArea& area) {
  const glm::vec3 s = camera.worldToScreenPoint(world);
  if (s.z <= camera.nearClip) return std::nullopt;  // behind: the point would land mirrored
  const glm::vec2 p(s.x, s.y);
  if (!area.contains(p)) return std::nullopt;
  return p;
}

std::optional<glm::vec3> groundUnder(const eng::Camera& camera, glm::vec2 screenPoint) {
  const eng::Ray ray = camera.screenPointToRay(screenPoint);
  if (ray.direction.y >= -1e-4f) return std::nullopt;
  // Solves for height 0 along the ray: from height 80 with direction.y -0.5, the distance is 160.
  return ray.at(-ray.origin.y / ray.direction.y);
}

}  // namespace bot
