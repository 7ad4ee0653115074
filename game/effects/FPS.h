#pragma once
// The frame-rate meter: a text on the same object shows the frame rate, the
// lowest and the average every 60 frames, and once the game has settled
// (after 300 frames) a slow machine drops to the low quality setting and a
// fast one climbs back to the full one. Counts unscaled time, so a pause does
// not read as a slow frame.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class FPS : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> txtValue;  // the text on the same object, taken at start
  float fps = 0.0f;              // frames a second, from the smoothed frame time
  float lowFPS = 60.0f;          // the lowest frame rate since frame 300
  float avgFPS = 60.0f;          // the running average of every frame's rate
  int32_t nbFPS = 0;             // frames counted
  float deltaTime = 0.0f;        // smoothed unscaled frame time, seconds

  // "60 FPS LOW:41 AVG:58": each value a whole number, halves away from zero;
  // the average is first rounded with halves to even.
  static std::string text(float fps, float lowFPS, float avgFPS);

  void onStart() override;
  void onUpdate() override;
};
