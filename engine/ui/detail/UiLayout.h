#pragma once
// Engine-private: the layout arithmetic shared by RectTransform and UiSystem.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace eng {
class Canvas;
class Object;
class RectTransform;
}  // namespace eng

namespace eng::detail {

// An element's own plane (relative to its pivot, in its own units) and, on a
// screen canvas, how that plane maps to pixels: screen = origin + scale * local.
struct UiFrame {
  UiRect local;
  glm::vec2 origin{0.0f};
  glm::vec2 scale{1.0f};

  glm::vec2 toScreen(glm::vec2 p) const { return origin + scale * p; }
  UiRect screen() const;  // `local` in pixels, min and max ordered
};

// The root of a canvas: the whole screen in reference units for a screen
// canvas; the canvas object's own rectangle for a world-space one.
UiFrame rootFrame(const Canvas& canvas);
// A child's frame from its parent's (screen) or its local plane (world space).
UiFrame childFrame(const UiFrame& parent, const RectTransform& child, bool worldSpace);
// The pivot's point in the parent's plane where the anchors and the pivot put
// it, before anchoredPosition.
glm::vec2 anchorReference(const UiFrame& parent, const RectTransform& child);

struct UiPlacement {
  const Canvas* canvas = nullptr;  // the root canvas above the object
  UiFrame parent;                  // the frame the object is laid out in
  UiFrame self;                    // the object's own frame
};
// Walks up to the root canvas and lays the chain out; nothing without one.
std::optional<UiPlacement> placementOf(const Object& object);

}  // namespace eng::detail
