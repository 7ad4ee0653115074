#pragma once
// One finger on the screen, as Input reports it for the current frame.
#include <glm/vec2.hpp>

namespace eng {

enum class TouchPhase {
  Began,       // the finger landed since the previous frame
  Moved,       // it moved since the previous frame
  Stationary,  // it is down and did not move since the previous frame
  Ended,       // it lifted; reported for this one frame, then gone
  Canceled,    // the system took it away (focus lost); reported for one frame, then gone
};

struct Touch {
  int fingerId = -1;  // the lowest number free when it landed; 0 and up
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0f};       // pixels, origin at the bottom left of the screen
  glm::vec2 deltaPosition{0.0f};  // pixels moved since the previous frame; 0 when Began
  float deltaTime = 0.0f;         // unscaled seconds deltaPosition covers; 0 when Began
  int tapCount = 1;               // 1, or one more than the tap just before it (double tap: 2)
};

}  // namespace eng
