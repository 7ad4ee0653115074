#pragma once
// Switches a button between usable and greyed out by the player's progress:
// level buttons by the unlocked level, training and building buttons by the
// finished buildings.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
}

class positionImage : public eng::Behaviour {
 public:
  int32_t type = 0;                // which rule decides (set in the scene)
  eng::Ref<eng::Button> UIbutton;  // the button on this object

  void onStart() override;
  void onUpdate() override;
};
