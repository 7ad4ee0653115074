#pragma once
// Keeps the camera's per-frame and per-pixel rules feeling the same at any
// frame rate and screen density. They were tuned at 60 frames a second on a
// 160 dpi screen, so gesture distances count in 160 dpi pixels and the frame
// they were tuned for stands in for the frame time.
#include <cmath>

#include "engine/core/Screen.h"

namespace camerapace {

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

}  // namespace camerapace
