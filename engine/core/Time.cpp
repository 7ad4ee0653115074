/*
 * Steps both clocks by one frame; the clamp comes before the scaling, so timeScale can stretch
 * deltaTime past maximumDeltaTime.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::advance(float unscaledSeconds) {
  unscaledDeltaTime_ = std::clamp(unscaledSeconds, 0.0f, maximumDeltaTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace eng
