/*
 * Registers the fields and alignment names that data uses for a text; layout is left to the
 * drawing back end.
 */
#include "engine/ui/Text.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Numbers match the enumerators' declared order, row by row: 5 is row 1, column 2, MiddleRight.
// Moving an enumerator means renumbering here.
ENG_ENUM(TextAlignment, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
         {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
         {"LowerRight", 8});

ENG_COMPONENT(Text, order::Data) {
  t.field("text", &Text::text, "UTF-8; \\n breaks a line");
  t.field("font", &Text::font, "resource name, such as Fonts/ObelixProB-cyr or Fonts/Cirilico");
  t.field("fontSize", &Text::fontSize, "reference units (pixels of the 800 x 480 screen)");
  t.field("color", &Text::color, "r, g, b, a in 0..1");
  t.field("alignment", &Text::alignment, "UpperLeft ... LowerRight");
  t.field("raycastTarget", &Text::raycastTarget, "takes the pointer (default false)");
}

}  // namespace eng
