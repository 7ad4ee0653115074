#pragma once
// A free camera without limits, for scenes that carry it.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

class GestionCamera : public eng::Behaviour {
 public:
  bool touch1 = false, touch2 = false;
  glm::vec2 pos1{0}, pos2{0};  // pixels
  int32_t id1 = -1, id2 = -1;  // tracked finger identifiers, -1 none
  float distance = 0, oldDistance = 0;

  void onUpdate() override;
};
