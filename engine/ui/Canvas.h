#pragma once
// The root of a tree of interface elements. A screen canvas covers the whole
// screen and scales its elements from an 800 x 480 reference screen by the
// smaller of the two ratios, so the reference screen always fits whole
// (1280 x 720 gives 1.5, 1024 x 768 gives 1.28); the longer axis gets room
// to spare. The player's interface scale multiplies that factor: elements grow
// or shrink while the screen in reference units shrinks or grows with them, so
// elements anchored to the screen's edges stay on them. A world-space canvas ("Canvas3D") draws its
// elements as quads in the world, each where its own transform puts it, sized in world units;
// world-space elements never take the pointer.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"
#include "engine/ui/UiRect.h"

namespace eng {

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Behaviour {
 public:
  static constexpr float referenceWidth = 800.0f;   // reference units
  static constexpr float referenceHeight = 480.0f;  // reference units

  RenderMode renderMode = RenderMode::ScreenSpace;  // screen overlay or quads in the world
  // Screen canvases draw and take the pointer in this order, higher on top;
  // equal orders go by the creation of their objects, the later on top.
  int32_t sortOrder = 0;

  // Pixels per reference unit on the current screen (screen canvases); 1 for
  // world-space canvases. Read from eng::screen() at every call.
  float scaleFactor() const;
  // The screen canvases' factor: min(width / 800, height / 480) times the
  // interface scale; the interface scale alone on an empty screen.
  static float screenScaleFactor();
  // The player's interface size for every screen canvas: a factor, 1 by
  // default, clamped to 0.5..2 (NaN gives 1). Process-wide; main thread only.
  static void setInterfaceScale(float scale);
  static float interfaceScale();
  // The screen in reference units: its pixel size divided by scaleFactor().
  UiRect referenceRect() const;
  // The outermost enabled canvas at or above the object, or nullptr. A canvas
  // inside another one is laid out as a plain element of the outer canvas.
  static Canvas* rootOf(const Object& object);
  // No enabled canvas above this one.
  bool isRoot() const;

  void onEnable() override;
  void onDisable() override;

 private:
  static inline float interfaceScale_ = 1.0f;
};

}  // namespace eng
