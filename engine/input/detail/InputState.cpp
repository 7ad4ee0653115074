/*
 * Turns queued device events into the input state of one frame. advanceFrame clears the per-frame
 * flags, applies events from the front until apply refuses one, then builds the touch list from
 * the fingers. An event is refused when applying it would hide a change made earlier in the same
 * frame; it then waits, with all events behind it, for the next frame. So apply and its helpers
 * must return false before they change anything. A finger that lands on an empty screen also
 * drives the mouse position and button 0.
 */
#include "engine/input/detail/InputState.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "engine/input/KeyCode.h"

namespace eng::detail {

InputState& InputState::get() {
  static InputState state;
  return state;
}

void InputState::reset() {
  *this = InputState();
}

void InputState::advanceFrame(double now, float delta) {
  for (Button& b : buttons_) b.down = b.up = b.changed = false;
  keysDown_.clear();
  keysUp_.clear();
  keysChanged_.clear();
  wheel_ = 0.0f;
  std::erase_if(fingers_, [](const Finger& f) { return !f.live(); });
  // Until an event says otherwise, a finger carried over has not moved.
  for (Finger& f : fingers_) f.touch.phase = TouchPhase::Stationary;

  size_t applied = 0;
  while (applied < queue_.size() && apply(queue_[applied], now)) {
    if (onApplied) onApplied(queue_[applied], now);
    ++applied;
  }
  // The refused event becomes the front of the queue, so order is kept across frames.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

  touches_.clear();
  for (Finger& f : fingers_) {
    Touch& t = f.touch;
    if (t.phase == TouchPhase::Began) {
      t.deltaPosition = glm::vec2(0.0f);
      t.deltaTime = 0.0f;
    } else {
      // Measured from the last reported position, not the last event: reported at x = 100, then
      // moved to 110 and 125 in one frame, gives 25.
      t.deltaPosition = t.position - f.reported;
      t.deltaTime = delta;
      // Only the net movement counts, so a finger that moves away and back within the frame stays
      // Stationary. Ended and Canceled keep their phase even with a movement.
      if (t.phase == TouchPhase::Stationary && t.deltaPosition != glm::vec2(0.0f))
        t.phase = TouchPhase::Moved;
    }
    f.reported = t.position;
    touches_.push_back(t);
  }
}

bool InputState::apply(const InputEvent& e, double now) {
  switch (e.kind) {
    case InputEvent::Kind::MouseMove:
      // After a press or release in this frame the pointer stays where it
      // happened, so the click is read there (a slow frame may hold the move away too).
      for (const Button& b : buttons_)
        if (b.changed) return false;
      mouse_ = e.position;
      return true;
    case InputEvent::Kind::MouseButton: {
      if (!valid(e.code)) return true;
      // Button 0 has two sources, the mouse and the primary finger. A mouse release leaves it held
      // while that finger is down.
      const bool held = e.pressed || (e.code == 0 && primaryLive());
      // A press and release queued together take two frames: the press sets changed, so the
      // release is refused until the flag is cleared.
      if (!canSetButton(e.code, held)) return false;
      buttons_[e.code].mouse = e.pressed;
      mouse_ = e.position;
      setButton(e.code, held);
      return true;
    }
    case InputEvent::Kind::Wheel:
      wheel_ += e.notches;
      return true;
    case InputEvent::Kind::Key:
      return applyKey(e);
    case InputEvent::Kind::Text:
      if (keyboard_ && keyboard_->active()) keyboard_->type(e.text);
      return true;
    case InputEvent::Kind::FingerDown:
      return applyFingerDown(e, now);
    case InputEvent::Kind::FingerMove:
      // Moves of a finger that is unknown or already lifted are dropped.
      if (Finger* f = findFinger(e.finger); f && f->live()) {
        f->touch.position = e.position;
        // Keeps the farthest distance from the landing point, so a drag that returns to its start
        // is still no tap.
        f->wander = std::max(f->wander, glm::distance(f->start, e.position));
        if (f->primary) mouse_ = e.position;
      }
      return true;
    case InputEvent::Kind::FingerUp:
      return applyFingerUp(e, now);
    case InputEvent::Kind::KeyboardDone:
    case InputEvent::Kind::KeyboardCancel:
      if (keyboard_ && keyboard_->active())
        keyboard_->finish(e.kind == InputEvent::Kind::KeyboardDone
                              ? OnScreenKeyboard::Status::Done
                              : OnScreenKeyboard::Status::Canceled);
      return true;
    case InputEvent::Kind::FocusLost:
      return applyFocusLost();
  }
  return true;
}

bool InputState::applyKey(const InputEvent& e) {
  // Only presses go to the on-screen keyboard. Releases pass on below, so a key held since before
  // it opened can still come up.
  if (e.pressed && keyboard_ && keyboard_->active()) {
    keyboardKey(e);
    return true;
  }
  if (e.pressed) {
    if (e.repeat || keysHeld_.count(e.code)) return true;
    // The key was released earlier in this frame; the new press waits so that both are seen.
    if (keysChanged_.count(e.code)) return false;
    keysHeld_.insert(e.code);
    keysDown_.insert(e.code);
  } else {
    // Keys pressed into the on-screen keyboard were never held, so their release is dropped.
    if (!keysHeld_.count(e.code)) return true;
    if (keysChanged_.count(e.code)) return false;
    keysHeld_.erase(e.code);
    keysUp_.insert(e.code);
  }
  keysChanged_.insert(e.code);
  return true;
}

void InputState::keyboardKey(const InputEvent& e) {
  switch (e.code) {
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      // Auto-repeat is ignored here, so a Return still held from before the keyboard opened does
      // not finish it at once. Backspace below does repeat.
      if (!e.repeat) keyboard_->finish(OnScreenKeyboard::Status::Done);
      break;
    case KeyCode::Escape:
      if (!e.repeat) keyboard_->finish(OnScreenKeyboard::Status::Canceled);
      break;
    case KeyCode::Backspace:
      keyboard_->deleteLastCharacter();
      break;
    default:
      break;  // the character itself arrives as typed text
  }
}

bool InputState::applyFingerDown(const InputEvent& e, double now) {
  if (Finger* f = findFinger(e.finger)) {
    if (!f->live()) return false;    // it lifted in this frame: land again in the next
    f->touch.position = e.position;  // a repeated landing is a move
    if (f->primary) mouse_ = e.position;
    return true;
  }
  // Only a finger that lands on an empty screen stands for the mouse.
  const bool primary =
      std::none_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.live(); });
  if (primary && !canSetButton(0, true)) return false;

  Finger f;
  f.device = e.finger;
  f.touch.fingerId = freeFingerId();
  f.touch.phase = TouchPhase::Began;
  f.touch.position = e.position;
  f.reported = f.start = e.position;
  f.landedAt = now;
  f.primary = primary;
  // The pause runs from the lift of the last tap to this landing, and 1e-9 absorbs rounding at the
  // limit. Quick taps close together count 1, 2, 3.
  const bool again = lastTap_.valid && now - lastTap_.endedAt <= Input::multiTapSeconds + 1e-9 &&
                     glm::distance(lastTap_.position, e.position) <= tapSlopPixels();
  f.touch.tapCount = again ? lastTap_.count + 1 : 1;
  fingers_.push_back(f);
  if (primary) {
    mouse_ = e.position;
    setButton(0, true);
  }
  return true;
}

bool InputState::applyFingerUp(const InputEvent& e, double now) {
  Finger* f = findFinger(e.finger);
  if (!f || !f->live()) return true;
  if (f->touch.phase == TouchPhase::Began) return false;  // report the landing first
  // The button falls back to what the mouse itself holds, so lifting the finger does not release a
  // button the mouse still presses.
  if (f->primary && !canSetButton(0, buttons_[0].mouse)) return false;

  f->touch.position = e.position;
  f->touch.phase = TouchPhase::Ended;
  f->wander = std::max(f->wander, glm::distance(f->start, e.position));
  const bool tap = now - f->landedAt <= Input::tapMaxSeconds + 1e-9 && f->wander <= tapSlopPixels();
  // A long press or a drag clears the last tap, so the next landing counts 1 again.
  lastTap_ = tap ? LastTap{true, e.position, now, f->touch.tapCount} : LastTap{};
  if (f->primary) {
    mouse_ = e.position;
    setButton(0, buttons_[0].mouse);
  }
  return true;
}

bool InputState::applyFocusLost() {
  // All checks come before the first change, since a refused event is applied again from the
  // start. A key, button or finger that went down in this frame is thus reported down now and
  // released in the next.
  for (int k : keysHeld_)
    if (keysChanged_.count(k)) return false;
  for (const Button& b : buttons_)
    if (b.held && b.changed) return false;
  for (const Finger& f : fingers_)
    if (f.touch.phase == TouchPhase::Began) return false;

  for (int k : keysHeld_) {
    keysUp_.insert(k);
    keysChanged_.insert(k);
  }
  keysHeld_.clear();
  for (Finger& f : fingers_)
    if (f.live()) f.touch.phase = TouchPhase::Canceled;
  lastTap_ = LastTap{};
  // Clears the mouse's own hold too, or a later finger lift would bring button 0 back to held.
  for (int b = 0; b < Input::mouseButtonCount; ++b) {
    buttons_[b].mouse = false;
    setButton(b, false);
  }
  return true;
}

// A button may change once per frame; asking for the value it already has is fine at any time.
bool InputState::canSetButton(int b, bool held) const {
  return buttons_[b].held == held || !buttons_[b].changed;
}

void InputState::setButton(int b, bool held) {
  Button& button = buttons_[b];
  // Without this return, an unchanged button would report a press or release that did not happen.
  if (button.held == held) return;
  button.held = held;
  button.changed = true;
  (held ? button.down : button.up) = true;
}

bool InputState::primaryLive() const {
  return std::any_of(fingers_.begin(), fingers_.end(),
                     [](const Finger& f) { return f.primary && f.live(); });
}

// Also finds a finger that lifted in this frame, so callers must check live().
InputState::Finger* InputState::findFinger(int64_t device) {
  for (Finger& f : fingers_)
    if (f.device == device) return &f;
  return nullptr;
}

// A lifted finger keeps its number until it is removed in the next frame. With 0 and 2 taken, the
// result is 1.
int InputState::freeFingerId() const {
  for (int id = 0;; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(),
                     [id](const Finger& f) { return f.touch.fingerId == id; }))
      return id;
}

float InputState::tapSlopPixels() const {
  // A density that is zero or negative falls back to 160 pixels per inch, so the tap tolerance
  // does not collapse to nothing.
  const float density = screen().density > 0.0f ? screen().density : 160.0f;
  return density * Input::tapSlopInches;
}

void InputState::openKeyboard(std::shared_ptr<OnScreenKeyboard> keyboard) {
  // Others may still hold the old keyboard; without the cancel it would look open to them but take
  // no more text.
  if (keyboard_ && keyboard_->active()) keyboard_->finish(OnScreenKeyboard::Status::Canceled);
  keyboard_ = std::move(keyboard);
}

}  // namespace eng::detail
