#pragma once
// Where a world point shows on the screen, as a player's eye finds it: the
// bot aims its taps there. Pixels with the origin at the bottom left.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/UiRect.h"

namespace eng {
class Camera;
}

namespace bot {

// The screen part the map shows through: the counters' strip at the top and
// the button strip at the bottom are left out, and every button shown over the map.
struct MapArea {
  glm::vec2 size{800, 480};          // screen pixels
  float bottom = 70;                 // pixels of buttons along the bottom edge
  float top = 60;                    // pixels of counters along the top edge
  float side = 12;                   // pixels kept free at the left and right (edge scrolling)
  std::vector<eng::UiRect> buttons;  // shown buttons over the map (pause, groups, menus)
  float buttonMargin = 8;            // pixels kept free round each of them
  bool contains(glm::vec2 p) const {
    if (p.x < side || p.x > size.x - side || p.y < bottom || p.y > size.y - top) return false;
    for (const eng::UiRect& b : buttons)
      if (p.x >= b.min.x - buttonMargin && p.x <= b.max.x + buttonMargin &&
          p.y >= b.min.y - buttonMargin && p.y <= b.max.y + buttonMargin)
        return false;
    return true;
  }
  glm::vec2 centre() const { return {size.x / 2, (bottom + size.y - top) / 2}; }
};

// The screen point of `world`, or nothing when it is behind the camera or
// outside the map area.
std::optional<glm::vec2> onMap(const eng::Camera& camera, glm::vec3 world, const MapArea& area);

// The ground point (height 0) under a screen point, or nothing when the ray
// goes up into the sky.
std::optional<glm::vec3> groundUnder(const eng::Camera& camera, glm::vec2 screenPoint);

}  // namespace bot
