#pragma once
// Destroys its object once its time has run out (scaled seconds).
#include "engine/core/Behaviour.h"

class DeleteAfter : public eng::Behaviour {
 public:
  float timeBeforeDelete = 0.0f;  // seconds left; the object goes in the first frame it is below 0

  void onUpdate() override;
};
