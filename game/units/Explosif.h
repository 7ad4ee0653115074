#pragma once
// A short-lived effect (a burst of fire): its object goes when the time runs out.
#include "engine/core/Behaviour.h"

class Explosif : public eng::Behaviour {
 public:
  float dt = 4;  // editor: seconds left before the object is removed

  void onUpdate() override;
};
