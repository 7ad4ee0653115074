#pragma once
// The village name field: shows the stored name, blinks while none is chosen,
// and takes a new one from the device's keyboard when tapped.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/OnScreenKeyboard.h"

namespace eng {
class Text;
}

class ChangeName : public eng::Behaviour {
 public:
  std::shared_ptr<eng::OnScreenKeyboard> keyboard;  // the keyboard this field opened, or none
  std::string tempString;  // the text the field started with; cleared on opening and after entries
  std::string tempKey;     // the entered name while it is being cleaned
  bool keyboardOpen = false;        // the keyboard is open
  bool keyboardAskOpen = false;     // the field was tapped and the entry is under way
  eng::Ref<eng::Text> instruction;  // the text on this object: where the name is shown
  float inverse = 0.01f;            // opacity change per frame of the blinking placeholder

  // The name an entry stores, or empty when the entry is refused: letters,
  // digits and spaces kept, cut to 30, upper case, trimmed, at least 2
  // characters, reserved names refused, the access code turned into "ADMIN".
  static std::string cleanName(const std::string& entered);

  void OpenKeyboard();
  void keyboardMethod();

  void onStart() override;
  void onUpdate() override;
};
