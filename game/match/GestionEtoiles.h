#pragma once
// Unlocks the next campaign level once the match in this scene is won.
#include "engine/core/Behaviour.h"

class GestionEtoiles : public eng::Behaviour {
 public:
  bool ok = false;  // the unlock has been done in this scene

  void onUpdate() override;
};
