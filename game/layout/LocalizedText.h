#pragma once
// A fixed label of the menus and panels in the player's language: the text on
// this object is set from the entry for the match state's langue, again
// whenever the language changes. Russian is written in Cyrillic here.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class LocalizedText : public eng::Behaviour {
 public:
  std::string english, french, spanish, russian;  // UTF-8; an empty one falls back to english
  eng::Ref<eng::Text> instruction;                // the text on this object when empty

  // The entry for a langue (0 English, 1 French, 2 Russian, 3 Spanish, other English).
  const std::string& textFor(int32_t langue) const;

  void onStart() override;
  void onUpdate() override;

 private:
  int32_t shownLangue_ = -1;
};
