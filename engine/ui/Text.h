#pragma once
// A text element: a string drawn in a font inside its rectangle. Lines wrap at
// the rectangle's width and may overflow it vertically; texts never shrink to
// fit (no best fit). Texts do not take the pointer unless told.
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// Where a text sits in its rectangle, vertically then horizontally.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  static constexpr const char* defaultFont = "Fonts/ObelixProB-cyr";

  Text() { raycastTarget = false; }

  std::string text;                // UTF-8; '\n' breaks a line
  std::string font = defaultFont;  // resource name such as "Fonts/Cirilico"
  int32_t fontSize = 14;           // reference units (pixels on the 800 x 480 screen), above 0
  TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace eng
