#pragma once
// Keeps the per-frame and per-pixel rules of the player's controls (camera,
// taps, markers) feeling the same at any frame rate and screen density. They were tuned at 60
// frames a second on a 160 dpi screen, so gesture distances count in 160 dpi pixels and the frame
// they were tuned for stands in for the frame time.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Screen.h"
#include "engine/input/Touch.h"

namespace controlpace {

inline constexpr float kReferenceRate = 60;      // frames a second the rules were tuned at
inline constexpr float kReferenceDensity = 160;  // dots per inch they were tuned at

// Screen pixels as pixels of the reference density; an unknown density (0) is the reference.
inline float referencePixels(float pixels) {
  const float density = eng::screen().density;
  return density > 0 ? pixels * kReferenceDensity / density : pixels;
}

// Pixels of the screen for pixels of the reference density.
inline float screenPixels(float referencePixels) {
  const float density = eng::screen().density;
  return density > 0 ? referencePixels * density / kReferenceDensity : referencePixels;
}

// Seconds a gesture's distance is multiplied by: the reference frame, so that
// the camera follows the finger's path whatever the rate; 0 while time stands still.
inline float gestureSeconds(float frameTime) {
  return frameTime > 0 ? 1 / kReferenceRate : 0;
}

// What is left after `frameTime` seconds of a speed that keeps `perFrame` of
// itself each reference frame.
inline float decayOver(float perFrame, float frameTime) {
  return std::pow(perFrame, kReferenceRate * frameTime);
}

// One step of a value that moves a fixed amount a reference frame, scaled to this frame.
inline float perReferenceFrame(float step, float frameTime) {
  return step * frameTime * kReferenceRate;
}

// The fingers both cameras follow: the first two in this frame's list, by
// their identifiers, each gone once it ends or the system cancels it.
template <class Camera>
void fingerBegan(Camera& c, const eng::Touch& touch, size_t index) {
  if (index == 1) {
    c.touch2 = true;
    c.pos2 = touch.position;
    c.id2 = touch.fingerId;
    c.distance = c.oldDistance = glm::distance(c.pos1, c.pos2);
  } else if (index == 0) {
    c.touch1 = true;
    c.pos1 = touch.position;
    c.id1 = touch.fingerId;
  }
}

template <class Camera>
void fingerGone(Camera& c, int32_t fingerId) {
  if (fingerId == c.id1) c.id1 = -1;
  if (fingerId == c.id2) c.id2 = -1;
}

}  // namespace controlpace
