#pragma once
// Plays the player's gestures into a world, for scenario tests and headless
// scripts. Gestures go through the same queue as the window layer's events and
// play out over frames in the input phase, on the world's unscaled clock (a
// paused game still receives them).
//
// One injector plays its gestures one after another: each starts in the frame
// after the previous one's last event. Two injectors play at the same time (a
// key held on one while the other taps). Positions are screen pixels, origin at
// the bottom left. Calls chain: in.tap(p).wait(10).tap(p).
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace eng {

class World;

namespace detail {
class InjectionTrack;
}

class InputInjector {
 public:
  explicit InputInjector(World& world);  // adds the world's InputSystem if missing
  // Engine internals: gestures onto a track the caller plays itself (the input script player).
  explicit InputInjector(std::shared_ptr<detail::InjectionTrack> track);
  ~InputInjector();
  InputInjector(const InputInjector&) = delete;
  InputInjector& operator=(const InputInjector&) = delete;

  // Fingers. tap: lands in one frame, lifts in the next.
  InputInjector& tap(glm::vec2 at);
  // Two taps at the same point, the second landing two frames after the first (tapCount 2).
  InputInjector& doubleTap(glm::vec2 at);
  // Lands at `from`, moves in `frames` equal steps (one a frame) to `to`, lifts there
  // in the next frame. frames < 1 counts as 1.
  InputInjector& drag(glm::vec2 from, glm::vec2 to, int frames);
  // Lands, stays still and lifts in the first frame at least `seconds` after landing.
  InputInjector& hold(glm::vec2 at, float seconds);
  // Lands at `from`, stays still until `seconds` after landing (a long press), then moves in
  // `frames` equal steps (one a frame) to `to` and lifts there in the next frame.
  InputInjector& holdThenDrag(glm::vec2 from, glm::vec2 to, float seconds, int frames);
  // Two fingers land on a horizontal line through `centre`, `fromDistance` pixels apart,
  // move in `frames` steps until `toDistance` apart (larger spreads them), lift next frame.
  InputInjector& pinch(glm::vec2 centre, float fromDistance, float toDistance, int frames);

  // Mouse. click: the pointer moves to `at` and the button goes down in one frame, up in the next.
  InputInjector& click(glm::vec2 at, int button = 0);
  // Button down at `from`, the pointer moves in `frames` steps to `to`, up there next frame.
  InputInjector& mouseDrag(glm::vec2 from, glm::vec2 to, int frames, int button = 0);
  InputInjector& moveMouse(glm::vec2 to);
  // The wheel turns by `notches` in one frame (positive away from the user).
  InputInjector& wheel(float notches);

  // Keys. keyPress: down in one frame, up in the next.
  InputInjector& keyPress(int keyCode);
  // Down in one frame, held for `frames` frames (at least 1), up in the frame after.
  InputInjector& holdKey(int keyCode, int frames);

  // The open on-screen keyboard: text typed into it in one frame, its done and cancel buttons.
  InputInjector& typeText(std::string utf8);
  InputInjector& keyboardDone();
  InputInjector& keyboardCancel();

  // Nothing for `frames` frames / for at least `seconds` of unscaled time.
  InputInjector& wait(int frames);
  InputInjector& waitSeconds(float seconds);

  // Every gesture given so far has played.
  bool idle() const;

 private:
  std::shared_ptr<detail::InjectionTrack> track_;
};

}  // namespace eng
