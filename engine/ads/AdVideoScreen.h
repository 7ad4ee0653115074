#pragma once
// The full-screen test video's own component: its Skip button calls Skip,
// which asks the advertising service to skip the video on the screen.
#include "engine/core/Behaviour.h"

namespace eng {

class AdVideoScreen : public Behaviour {
 public:
  void Skip();
};

}  // namespace eng
