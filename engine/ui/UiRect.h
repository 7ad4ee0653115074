#pragma once
// An axis-aligned rectangle: screen pixels (origin bottom left) for screen
// elements, or an element's own plane in its local units.
#include <glm/vec2.hpp>

namespace eng {

struct UiRect {
  glm::vec2 min{0.0f};  // bottom left corner
  glm::vec2 max{0.0f};  // top right corner; never below min

  glm::vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // The bottom and left edges belong to the rectangle, the top and right do
  // not, so two rectangles that share an edge never both claim a point.
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace eng
