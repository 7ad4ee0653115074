#pragma once
// Engine-private: the process-wide input of the current frame and the queue of
// events waiting for the next input phase. Input reads it, InputFeed and the
// injector queue into it, InputSystem advances it once a frame.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/input/Touch.h"
#include "engine/input/detail/InputEvent.h"

namespace eng::detail {

class InputState {
 public:
  static InputState& get();

  void post(InputEvent event) { queue_.push_back(std::move(event)); }
  // No event waits for a later input phase.
  bool queueEmpty() const { return queue_.empty(); }
  // Forgets everything: queue, held keys and buttons, touches, the open keyboard.
  void reset();

  // The input phase: this frame's reads start empty, fingers reported as ended
  // leave, then the queue is applied in order. An event that would change a key,
  // button or finger a second time stops it: it and the rest wait for the next frame.
  void advanceFrame(double unscaledNow, float unscaledDelta);

  bool buttonDown(int b) const { return valid(b) && buttons_[b].down; }
  bool buttonHeld(int b) const { return valid(b) && buttons_[b].held; }
  bool buttonUp(int b) const { return valid(b) && buttons_[b].up; }
  glm::vec2 mousePosition() const { return mouse_; }
  float wheel() const { return wheel_; }
  bool keyHeld(int k) const { return keysHeld_.count(k) > 0; }
  bool keyDown(int k) const { return keysDown_.count(k) > 0; }
  bool keyUp(int k) const { return keysUp_.count(k) > 0; }
  const std::vector<Touch>& touches() const { return touches_; }

  bool touchSupported = false;
  // Told of each event as the input phase applies it, with that frame's unscaled time
  // (the input recorder). Empty when nobody records.
  std::function<void(const InputEvent&, double unscaledNow)> onApplied;
  // Axis names already logged as unknown.
  std::set<std::string, std::less<>> unknownAxes;

  void openKeyboard(std::shared_ptr<OnScreenKeyboard> keyboard);
  const std::shared_ptr<OnScreenKeyboard>& keyboard() const { return keyboard_; }

 private:
  struct Button {
    bool mouse = false;  // the mouse itself holds it
    bool held = false;   // the mouse or, for 0, the first finger
    bool down = false, up = false, changed = false;
  };
  struct Finger {
    int64_t device = 0;
    Touch touch;
    glm::vec2 reported{0.0f};  // position reported in the previous frame
    glm::vec2 start{0.0f};
    float wander = 0.0f;  // farthest it got from `start`, pixels
    double landedAt = 0.0;
    bool primary = false;  // also mouse button 0
    bool live() const {
      return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
  };
  struct LastTap {
    bool valid = false;
    glm::vec2 position{0.0f};
    double endedAt = 0.0;
    int count = 0;
  };

  static bool valid(int b) { return b >= 0 && b < Input::mouseButtonCount; }
  bool apply(const InputEvent& e, double now);
  bool applyKey(const InputEvent& e);
  bool applyFingerDown(const InputEvent& e, double now);
  bool applyFingerUp(const InputEvent& e, double now);
  bool applyFocusLost();
  // Button b may become `held` in this frame: no change, or its first.
  bool canSetButton(int b, bool held) const;
  void setButton(int b, bool held);
  bool primaryLive() const;
  Finger* findFinger(int64_t device);
  int freeFingerId() const;
  float tapSlopPixels() const;
  void keyboardKey(const InputEvent& e);

  std::vector<InputEvent> queue_;
  std::array<Button, Input::mouseButtonCount> buttons_{};
  glm::vec2 mouse_{0.0f};
  float wheel_ = 0.0f;
  std::unordered_set<int> keysHeld_, keysDown_, keysUp_, keysChanged_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  LastTap lastTap_;
  std::shared_ptr<OnScreenKeyboard> keyboard_;
};

}  // namespace eng::detail
