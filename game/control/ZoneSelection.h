#pragma once
// A ground marker: the destination ring of an order (type 1) that grows and
// hides, or the multi-selection marker (type 2) that drifts and hides.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class ZoneSelection : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> myTransform;  // own object, taken at start
  float value = 0;                    // animation parameter
  int32_t type = -1;                  // 1 destination, 2 multi-selection, -1 never shown

  void Zone(glm::vec3 newPos);
  void Multi(glm::vec3 newPos);

  void onStart() override;
  void onUpdate() override;
};
