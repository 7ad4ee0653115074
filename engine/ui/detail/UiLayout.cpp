/*
 * Works out where interface elements lie. placementOf climbs from an object to its root canvas,
 * takes that canvas's frame from rootFrame, then walks back down, deriving each frame from the one
 * above through childFrame. On a screen canvas origin and scale build up along the way, so
 * toScreen yields pixels; in world space both keep their defaults and only the local rectangles
 * are computed.
 */
#include "engine/ui/detail/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::detail {

namespace {

UiRect aroundPivot(glm::vec2 size, glm::vec2 pivot) {
  // The pivot becomes the origin: size 100 x 40 with pivot (0.5, 0) spans (-50, 0) to (50, 40).
  return {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
}

}  // namespace

UiRect UiFrame::screen() const {
  const glm::vec2 a = toScreen(local.min), b = toScreen(local.max);
  // A negative scale swaps the corners, so they are ordered again.
  return {glm::min(a, b), glm::max(a, b)};
}

UiFrame rootFrame(const Canvas& canvas) {
  UiFrame f;
  if (canvas.renderMode == RenderMode::WorldSpace) {
    if (const auto* rt = canvas.object().get<RectTransform>())
      f.local = aroundPivot(rt->sizeDelta, rt->pivot);
    return f;
  }
  f.local = canvas.referenceRect();
  f.scale = glm::vec2(canvas.scaleFactor());
  return f;
}

glm::vec2 anchorReference(const UiFrame& parent, const RectTransform& child) {
  const glm::vec2 size = parent.local.size();
  const glm::vec2 a = parent.local.min + child.anchorMin * size;
  const glm::vec2 b = parent.local.min + child.anchorMax * size;
  return a + (b - a) * child.pivot;
}

UiFrame childFrame(const UiFrame& parent, const RectTransform& child, bool worldSpace) {
  // Equal anchors give no stretch and sizeDelta is the whole size; anchors 0 to 1 in a parent 800
  // wide with sizeDelta -20 give 780.
  const glm::vec2 stretch = (child.anchorMax - child.anchorMin) * parent.local.size();
  UiFrame f;
  f.local = aroundPivot(stretch + child.sizeDelta, child.pivot);
  if (worldSpace) return f;  // the transform places it
  const glm::vec3 s = child.transform().localScale();
  f.origin = parent.toScreen(anchorReference(parent, child) + child.anchoredPosition);
  f.scale = parent.scale * glm::vec2(s.x, s.y);
  return f;
}

std::optional<UiPlacement> placementOf(const Object& object) {
  const Canvas* canvas = Canvas::rootOf(object);
  if (!canvas) return std::nullopt;
  std::vector<const Object*> chain;  // object up to, not including, the canvas's object
  for (const Object* o = &object; o != &canvas->object(); o = o->parent()) chain.push_back(o);
  const bool world = canvas->renderMode == RenderMode::WorldSpace;
  UiPlacement p;
  p.canvas = canvas;
  p.self = rootFrame(*canvas);
  p.parent = p.self;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // An object without a RectTransform adds no frame: its children are laid out in the nearest
    // one above.
    p.parent = p.self;
    if (const auto* rt = (*it)->get<RectTransform>()) p.self = childFrame(p.parent, *rt, world);
  }
  return p;
}

}  // namespace eng::detail
