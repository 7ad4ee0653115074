/*
 * Converts between an element's stored anchors and the size or pixel position callers ask for.
 * Each query has the placement worked out afresh by placementOf, and the setters solve the same
 * layout backwards for sizeDelta or anchoredPosition. The pixel methods go through
 * screenPlacement, which leaves out world-space canvases.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/UiLayout.h"

namespace eng {

namespace {

std::optional<detail::UiPlacement> screenPlacement(const Object& o) {
  auto p = detail::placementOf(o);
  if (p && p->canvas->renderMode != RenderMode::ScreenSpace) return std::nullopt;
  return p;
}

}  // namespace

glm::vec2 RectTransform::size() const {
  if (auto p = detail::placementOf(object())) return p->self.local.size();
  // Without a placement no parent rectangle is known, so the anchors' stretch counts as zero.
  return sizeDelta;
}

void RectTransform::setSize(glm::vec2 referenceUnits) {
  const auto p = detail::placementOf(object());
  const glm::vec2 parentSize = p ? p->parent.local.size() : glm::vec2(0.0f);
  // With anchors 0 and 1 across a parent 800 wide, asking for 700 stores 700 - 800 = -100.
  sizeDelta = referenceUnits - (anchorMax - anchorMin) * parentSize;
}

std::optional<UiRect> RectTransform::screenRect() const {
  if (auto p = screenPlacement(object())) return p->self.screen();
  return std::nullopt;
}

std::optional<glm::vec2> RectTransform::screenPosition() const {
  if (auto p = screenPlacement(object())) return p->self.origin;
  return std::nullopt;
}

void RectTransform::setScreenPosition(glm::vec2 pixels) {
  const auto p = screenPlacement(object());
  if (!p) return;
  const glm::vec2 scale = p->parent.scale;
  if (scale.x == 0.0f || scale.y == 0.0f) return;  // a parent scaled to nothing
  // With parent origin 0, scale 1.5 and an anchor reference of 400, pixel 750 becomes 500 units
  // and stores 100.
  anchoredPosition =
      (pixels - p->parent.origin) / scale - detail::anchorReference(p->parent, *this);
}

ENG_COMPONENT(RectTransform, order::Data) {
  t.field("anchorMin", &RectTransform::anchorMin, "bottom left anchor, 0..1 of the parent");
  t.field("anchorMax", &RectTransform::anchorMax, "top right anchor, 0..1 of the parent");
  t.field("pivot", &RectTransform::pivot, "0..1 of the element; the point anchoredPosition places");
  t.field("anchoredPosition", &RectTransform::anchoredPosition,
          "pivot from the anchors' point, reference units");
  t.field("sizeDelta", &RectTransform::sizeDelta,
          "size minus the anchors' stretch, reference units");
}

}  // namespace eng
