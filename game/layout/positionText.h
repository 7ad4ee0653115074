#pragma once
// A text element that shows one game counter (resources, population, score,
// end-of-match tallies, training times, building counts) or one of the fixed
// localised texts, picks the font for the language and may slide in from the right.
#include <cstdint>
#include <string>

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

  // Pixel size of a Russian text by the base size and the screen height:
  // height / 480 x base x 2, truncated (base 20 on a 960-high screen gives 80).
  static int32_t russianPixelSize(int32_t screenHeight, int32_t base);
  // That size as the text's fontSize (reference units) on a canvas of this
  // scale factor, so Russian looks as large as the other languages.
  static int32_t russianFontSize(int32_t screenHeight, int32_t base, float canvasScale);
  // Whole seconds (rounded up) until the front entry of the training queue
  // with this many ticks left is delivered.
  static int32_t secondsLeft(int32_t ticksLeft);

  void onStart() override;
  void onUpdate() override;

 private:
  void applyLanguage();
  void slide();
  void showCounter();
  void write(int32_t shown, int32_t shown2, const std::string& text);

  int32_t sceneFontSize_ = 14;  // the size the scene gave, kept for the Latin languages
  int32_t shownLangue_ = 0;     // the langue the start text and font were chosen for
  bool written_ = false;        // a counter has been written once
};
