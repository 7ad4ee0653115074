#pragma once
// The seam between the interface and the drawing back end: what to draw this
// frame, as plain data. UiSystem::drawList() gives the items in draw order:
// first the world-space quads (drawn with the scene, depth-tested, both
// faces), then the screen items, each over the ones before it. The list is
// made anew at every call (in storage kept from call to call, so a frame of
// life bars allocates nothing) and owns all its data; given the camera's view,
// it leaves out the world items wholly outside it.
//
// Screen items use `rect`; world items use `corners`. Images fill their
// rectangle with `color` times the texture's texels between uvMin and uvMax
// (u to the right, v up; wrapping repeats). Texts are laid out by the back
// end inside the rectangle: `alignment`, wrapping at its width, no shrinking.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Texture;

struct UiDrawItem {
  enum class Kind { Image, Text };

  Kind kind = Kind::Image;
  bool worldSpace = false;  // a quad of a world-space canvas, not a screen rectangle
  UiRect rect;              // screen items: pixels, origin bottom left
  // World items: bottom left, bottom right, top right, top left, world units;
  // the front faces along the element's -forward (toward a camera looking along its forward).
  std::array<glm::vec3, 4> corners{};
  glm::vec3 position{0.0f};  // world items: the element's pivot, world units
  glm::vec4 color{1.0f};     // r, g, b, a, each clamped to 0..1, button tint included

  // Images.
  std::string texture;                    // resource path, or empty
  std::shared_ptr<const Texture> pixels;  // run-time texture (wins over `texture`), or null
  glm::vec2 uvMin{0.0f};                  // texture coordinate at the bottom left corner
  glm::vec2 uvMax{1.0f};                  // texture coordinate at the top right corner

  // Texts.
  std::string text;       // UTF-8
  std::string font;       // resource name such as "Fonts/ObelixProB-cyr"
  float fontSize = 0.0f;  // screen items: pixels; world items: world units
  TextAlignment alignment = TextAlignment::UpperLeft;

  int32_t objectId = 0;  // instance id of the element's object (0 for the text entry overlay)
};

}  // namespace eng
