/*
 * Turns the screen size into a scale from reference units to pixels, finds the canvas at the head
 * of a tree, and keeps the interface system's list in step with which canvases are enabled. The
 * player's scale is one static value that all screen canvases share and that is read anew at each
 * call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineOrder.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace eng {

ENG_ENUM(RenderMode, {"ScreenSpace", 0}, {"WorldSpace", 1});

float Canvas::scaleFactor() const {
  return renderMode == RenderMode::WorldSpace ? 1.0f : screenScaleFactor();
}

float Canvas::screenScaleFactor() {
  const Screen& s = screen();
  const float f = std::min(static_cast<float>(s.width) / referenceWidth,
                           static_cast<float>(s.height) / referenceHeight);
  return (f > 0.0f ? f : 1.0f) * interfaceScale_;  // an empty screen still lays out
}

void Canvas::setInterfaceScale(float scale) {
  // NaN is tested first because clamp only compares and would let it through.
  interfaceScale_ = std::isnan(scale) ? 1.0f : std::clamp(scale, 0.5f, 2.0f);
}

float Canvas::interfaceScale() {
  return interfaceScale_;
}

UiRect Canvas::referenceRect() const {
  const Screen& s = screen();
  const float f = scaleFactor();
  // On 960 x 480 at interface scale 2, f is 2 and the rectangle is 480 x 240.
  return {{0.0f, 0.0f}, {static_cast<float>(s.width) / f, static_cast<float>(s.height) / f}};
}

Canvas* Canvas::rootOf(const Object& object) {
  Canvas* found = nullptr;
  for (const Object* o = &object; o; o = o->parent())
    if (Canvas* c = o->get<Canvas>(); c && c->enabled()) found = c;
  return found;
}

bool Canvas::isRoot() const {
  return rootOf(object()) == this;
}

void Canvas::onEnable() {
  UiSystem::of(world()).addCanvas(*this);
}

void Canvas::onDisable() {
  // Only looks the service up: disabling a canvas must not create an interface system just to
  // leave it.
  if (UiSystem* ui = world().service<UiSystem>()) ui->removeCanvas(*this);
}

ENG_COMPONENT(Canvas, order::Data) {
  t.field("renderMode", &Canvas::renderMode, "ScreenSpace (scaled from 800 x 480) or WorldSpace");
  t.field("sortOrder", &Canvas::sortOrder, "screen canvases draw in this order, higher on top");
}

}  // namespace eng
