#pragma once
// Where an interface element sits inside its parent's rectangle. Anchors pick
// a point or a stretch of the parent's rectangle; the pivot is the point of
// the element that anchoredPosition places. Lengths are reference units of an
// 800 x 480 screen, which the canvas scales to pixels; the transform's local
// scale (x, y) scales the element about its pivot, children included.
// An object under a canvas without a RectTransform passes its parent's
// rectangle on to its children.
//
// In a world-space canvas the transform places the element instead: the
// pivot sits at the transform's position, the rectangle lies in its local x-y
// plane, and anchors and sizeDelta give the size in the parent's local units
// (anchoredPosition is not used).
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;

class RectTransform : public Behaviour {
 public:
  glm::vec2 anchorMin{0.5f};         // bottom left anchor, 0..1 of the parent's rectangle
  glm::vec2 anchorMax{0.5f};         // top right anchor, 0..1, not below anchorMin
  glm::vec2 pivot{0.5f};             // 0..1 of the element's own rectangle
  glm::vec2 anchoredPosition{0.0f};  // pivot from the anchors' point, reference units
  glm::vec2 sizeDelta{100.0f};       // size minus the anchors' stretch, reference units

  // Size in reference units: the anchors' stretch of the parent plus sizeDelta.
  glm::vec2 size() const;
  void setSize(glm::vec2 referenceUnits);

  // This element's rectangle in screen pixels (origin bottom left) on the
  // current screen, or nothing when no screen canvas is above it. Computed
  // at every call, so it follows changes of the screen size at once.
  std::optional<UiRect> screenRect() const;
  // The pivot's screen point in pixels, or nothing without a screen canvas.
  std::optional<glm::vec2> screenPosition() const;
  // Moves the element so that its pivot lands on a screen pixel (origin
  // bottom left); nothing happens without a screen canvas above it.
  void setScreenPosition(glm::vec2 pixels);
};

}  // namespace eng
