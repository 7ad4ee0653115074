#pragma once
// The demo scene's panel: its button steps through a few messages.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class DemoPanel : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> label;  // the text the button changes
  int32_t shown = 0;          // index of the message shown

  void NextMessage();
};
