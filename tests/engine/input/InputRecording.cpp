/*
 * Turns what Input reports into values that tests can compare and print. The flag strings read the
 * current frame, recordFrame copies that frame into a record that outlives it, and playOut steps
 * the harness and records after each step.
 */
#include "tests/engine/input/InputRecording.h"

namespace eng {

std::ostream& operator<<(std::ostream& out, TouchPhase phase) {
  static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  return out << names[static_cast<int>(phase)];
}

void PrintTo(const Touch& t, std::ostream* out) {
  *out << "{finger " << t.fingerId << ", " << t.phase << " at (" << t.position.x << ", "
       << t.position.y << "), delta (" << t.deltaPosition.x << ", " << t.deltaPosition.y
       << ") over " << t.deltaTime << " s, taps " << t.tapCount << "}";
}

}  // namespace eng

namespace eng::test {

std::string keyFlags(int key) {
  return std::string(Input::getKeyDown(key) ? "D" : "") + (Input::getKey(key) ? "H" : "") +
         (Input::getKeyUp(key) ? "U" : "");
}

std::string buttonFlags(int b) {
  return std::string(Input::getMouseButtonDown(b) ? "D" : "") +
         (Input::getMouseButton(b) ? "H" : "") + (Input::getMouseButtonUp(b) ? "U" : "");
}

FrameRecord recordFrame(const World& world) {
  FrameRecord r;
  r.unscaledTime = world.time().unscaledTime();
  r.touches.assign(Input::touches().begin(), Input::touches().end());
  r.down = Input::getMouseButtonDown(0);
  r.held = Input::getMouseButton(0);
  r.up = Input::getMouseButtonUp(0);
  r.mouse = Input::mousePosition();
  return r;
}

// The loop steps before it asks idle(), so even an idle injector gives two records: one from the
// loop and one from the closing step. The limit of 10000 frames ends the loop if the injector
// never becomes idle, giving at most 10001 records.
std::vector<FrameRecord> playOut(Harness& h, const InputInjector& in) {
  std::vector<FrameRecord> frames;
  do {
    h.step();
    frames.push_back(recordFrame(h.world()));
  } while (!in.idle() && frames.size() < 10000);
  h.step();
  frames.push_back(recordFrame(h.world()));
  return frames;
}

}  // namespace eng::test
