#pragma once
// The full-screen test video's own component: its Skip button calls Skip and
// its end card's Close button calls Close, which ask the advertising service
// to skip the video on the screen or to close its end card.
#include "engine/core/Behaviour.h"

namespace eng {

class AdVideoScreen : public Behaviour {
 public:
  void Skip();
  void Close();
};

}  // namespace eng
