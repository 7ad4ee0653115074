#pragma once
// A text element that shows one game counter (resources, population, score,
// end-of-match tallies, training times, building counts) or one of the fixed
// localised texts, picks the font for the language and may slide in from the right.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class positionText : public eng::Behaviour {
 public:
  int32_t posX = -1;                          // target x on the 800 x 480 reference screen
  int32_t posY = -1;                          // target y on the reference screen
  int32_t taillePolice = 14;                  // base font size, used for Russian (set in the scene)
  bool bouger = false;                        // slide in from the right
  bool changePolice = false;                  // choose the font for the language at start
  float posXDefil = 0;                        // current x of the slide, reference units
  float scale = 1;                            // factor applied to the slid position
  eng::Ref<eng::Text> instruction;            // the element written to; own text at start
  int32_t type = 0;                           // what the element shows (set in the scene)
  int32_t value = 0;                          // last value shown
  int32_t value2 = 0;                         // last second value shown
  eng::Ref<eng::RectTransform> tmpTransform;  // moved by the slide; own at start

  void onStart() override;
  void onUpdate() override;
};
