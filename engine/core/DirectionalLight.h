#pragma once
// The sun: light along the object's forward axis, plus the ambient light of
// the scene. Without one, the drawing uses a default sun.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class DirectionalLight : public Behaviour {
 public:
  glm::vec3 color{1.0f, 0.96f, 0.88f};     // r, g, b in 0..1
  float intensity = 0.85f;                 // multiplies color
  glm::vec3 ambient{0.42f, 0.45f, 0.52f};  // light from everywhere, r g b in 0..1
};

}  // namespace eng
