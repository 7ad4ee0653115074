#pragma once
// Records what Input reports frame by frame while an injector plays.
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "tests/support/Harness.h"

namespace eng {
// Readable failures.
std::ostream& operator<<(std::ostream& out, TouchPhase phase);
void PrintTo(const Touch& touch, std::ostream* out);
}  // namespace eng

namespace eng::test {

struct FrameRecord {
  double unscaledTime = 0.0;
  std::vector<Touch> touches;
  bool down = false, held = false, up = false;  // mouse button 0
  glm::vec2 mouse{0.0f};
};

// "D" down, "H" held, "U" up this frame, in that order.
std::string keyFlags(int key);
std::string buttonFlags(int button);

// What Input reports now.
FrameRecord recordFrame(const World& world);
// Steps until the injector has played everything, then one frame more; a record per frame.
std::vector<FrameRecord> playOut(Harness& h, const InputInjector& in);

}  // namespace eng::test
