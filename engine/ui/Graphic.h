#pragma once
// What images and texts share: a colour and whether the element takes the
// pointer. Not a component of its own; see Image and Text.
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class Graphic : public Behaviour {
 public:
  // r, g, b, a in 0..1 as drawn. Kept as written, also outside 0..1 (a fade
  // may run its alpha past 1); the draw list clamps it.
  glm::vec4 color{1.0f};
  // Takes the pointer: a hit stops here and the world behind gets nothing.
  bool raycastTarget = true;
};

}  // namespace eng
