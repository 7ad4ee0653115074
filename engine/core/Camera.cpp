/*
 * Converts between screen pixels and world space for a perspective camera, and builds its
 * matrices. Everything is computed on demand from the transform, the public fields and the current
 * screen size, so a change to any of them shows in the next call. screenPointToRay() and
 * worldToScreenPoint() are inverses and must keep the same conventions.
 */
#include "engine/core/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EngineOrder.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

Camera* Camera::main() {
  World* w = World::current();
  if (!w) return nullptr;
  Camera* tagged = nullptr;
  w->findWithTag("MainCamera", [&tagged](const Object& o) {
    Camera* c = o.get<Camera>();
    // A tagged camera that is disabled or inactive is passed over, which leaves the fallback
    // search to find another.
    if (c && c->isActiveAndEnabled()) tagged = c;
    return tagged != nullptr;
  });
  return tagged ? tagged : w->findComponent<Camera>();
}

float Camera::aspect() const {
  const Screen& s = screen();
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

glm::mat4 Camera::view() const {
  return transform().worldToLocal();
}

glm::mat4 Camera::projection() const {
  // Left-handed: the camera looks along +z, so clip w = +z.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Ray Camera::screenPointToRay(glm::vec2 p) const {
  const Screen& s = screen();
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float nx = s.width > 0 ? (2.0f * p.x / static_cast<float>(s.width)) - 1.0f : 0.0f;
  const float ny = s.height > 0 ? (2.0f * p.y / static_cast<float>(s.height)) - 1.0f : 0.0f;
  // A point on the plane at depth 1. With 60 degrees on a 1920x1080 screen, the centre pixel gives
  // (0, 0, 1) and the middle of the right edge about (1.03, 0, 1).
  const glm::vec3 local(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
  const Transform& t = transform();
  return {t.position(), glm::normalize(t.rotation() * local)};
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
  const Screen& s = screen();
  // Only rotation and position are undone, so a scale on the object does not distort the depth.
  const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // A point level with the camera has no projection; dividing by its depth would give huge or
  // infinite pixels.
  if (std::abs(local.z) < 1e-6f) return {0.0f, 0.0f, local.z};
  // Behind the camera the negative depth mirrors x and y, so callers must check z before using
  // them.
  const float nx = local.x / (local.z * tanHalf * aspect());
  const float ny = local.y / (local.z * tanHalf);
  return {(nx + 1.0f) * 0.5f * static_cast<float>(s.width),
          (ny + 1.0f) * 0.5f * static_cast<float>(s.height), local.z};
}

ENG_COMPONENT(Camera, order::Data) {
  t.field("fieldOfView", &Camera::fieldOfView, "vertical field of view, degrees");
  t.field("nearClip", &Camera::nearClip, "nearest drawn distance, world units");
  t.field("farClip", &Camera::farClip, "farthest drawn distance, world units");
  t.field("background", &Camera::background, "sky colour, r g b a in 0..1");
}

}  // namespace eng
