#pragma once
// A perspective camera: the view of the world drawn on the screen, and the
// rays from screen points into the world. Screen points are in pixels with
// the origin at the bottom left. No drawing here, only the geometry.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
 public:
  float fieldOfView = 60.0f;                        // vertical, degrees
  float nearClip = 0.3f;                            // world units
  float farClip = 1000.0f;                          // world units
  glm::vec4 background{0.55f, 0.75f, 0.95f, 1.0f};  // sky colour, r g b a

  // The first active camera on an object tagged "MainCamera", else the first active camera.
  static Camera* main();

  // Ray from the camera through a screen point (pixels, origin bottom left).
  Ray screenPointToRay(glm::vec2 screenPoint) const;
  // Screen point of a world point: x, y in pixels, z the depth in world units
  // along the view (negative behind the camera).
  glm::vec3 worldToScreenPoint(glm::vec3 world) const;

  float aspect() const;
  // World to camera: the camera looks along +z of its own axes.
  glm::mat4 view() const;
  // Camera axes to clip space, with z forward (the drawing back end converts once).
  glm::mat4 projection() const;
};

}  // namespace eng
