#pragma once
// The one clock of a world. The runner feeds it each frame's unscaled length:
// measured in the game, fixed in headless runs. A stalled frame is clamped to
// maximumDeltaTime, so it never becomes a ten-second step.
#include <cstdint>

namespace eng {

class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;  // seconds per physics step
  static constexpr float maximumDeltaTime = 1.0f / 3.0f;

  // Seconds of this frame, scaled by timeScale (0 while paused).
  float deltaTime() const { return deltaTime_; }
  // Seconds of this frame, unscaled.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled seconds since the world started.
  double time() const { return time_; }
  // Unscaled seconds since the world started.
  double unscaledTime() const { return unscaledTime_; }
  // Scaled seconds since the current scene was loaded.
  float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
  // Frames begun since the world started (the first frame is 1).
  uint64_t frameCount() const { return frameCount_; }

  // 1 is real time, 0 pauses scaled time; negative values count as 0.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // True when the runner measures each frame on the wall clock (the window);
  // false when frames have a fixed simulated length (headless runs, tests).
  // Background workers pace themselves by it (see BackgroundWorker.h).
  bool runsInRealTime() const { return realTime_; }
  void setRunsInRealTime(bool real) { realTime_ = real; }

  // Starts a frame of the given unscaled length (World::step calls it).
  void advance(float unscaledSeconds);
  void markLevelLoaded() { levelLoadTime_ = time_; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double levelLoadTime_ = 0.0;
  uint64_t frameCount_ = 0;
  float timeScale_ = 1.0f;
  bool realTime_ = false;
};

}  // namespace eng
