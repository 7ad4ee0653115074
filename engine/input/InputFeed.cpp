/*
 * Turns each device report into an InputEvent and queues it on the shared InputState, where it
 * waits for the next input phase. Each reporting call sets the fields its kind needs and goes
 * through post, so mouse, key, text and finger events share one queue. setTouchSupported and
 * textInputWanted bypass that queue and work on the present state.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/detail/InputState.h"

namespace eng {

using detail::InputEvent;
using Kind = detail::InputEvent::Kind;

namespace {

InputEvent event(Kind kind) {
  // Fields that the caller does not set afterwards keep InputEvent's defaults.
  InputEvent e;
  e.kind = kind;
  return e;
}

void post(InputEvent e) {
  detail::InputState::get().post(std::move(e));
}

// The three finger calls differ only in their kind; the id ties a finger's moves and its lift to
// its landing.
void postFinger(Kind kind, int64_t fingerId, glm::vec2 position) {
  InputEvent e = event(kind);
  e.finger = fingerId;
  e.position = position;
  post(std::move(e));
}

}  // namespace

void InputFeed::mouseMoved(glm::vec2 position) {
  InputEvent e = event(Kind::MouseMove);
  e.position = position;
  post(std::move(e));
}

void InputFeed::mouseButton(int button, bool pressed, glm::vec2 position) {
  InputEvent e = event(Kind::MouseButton);
  e.code = button;
  e.pressed = pressed;
  e.position = position;
  post(std::move(e));
}

void InputFeed::mouseWheel(float notches) {
  InputEvent e = event(Kind::Wheel);
  e.notches = notches;
  post(std::move(e));
}

void InputFeed::key(int keyCode, bool pressed, bool repeat) {
  InputEvent e = event(Kind::Key);
  e.code = keyCode;
  e.pressed = pressed;
  e.repeat = repeat;
  post(std::move(e));
}

void InputFeed::textTyped(std::string_view utf8) {
  InputEvent e = event(Kind::Text);
  e.text = utf8;
  post(std::move(e));
}

void InputFeed::fingerDown(int64_t fingerId, glm::vec2 position) {
  postFinger(Kind::FingerDown, fingerId, position);
}

void InputFeed::fingerMoved(int64_t fingerId, glm::vec2 position) {
  postFinger(Kind::FingerMove, fingerId, position);
}

void InputFeed::fingerUp(int64_t fingerId, glm::vec2 position) {
  postFinger(Kind::FingerUp, fingerId, position);
}

void InputFeed::keyboardDone() {
  post(event(Kind::KeyboardDone));
}
void InputFeed::keyboardCancel() {
  post(event(Kind::KeyboardCancel));
}
void InputFeed::focusLost() {
  post(event(Kind::FocusLost));
}

void InputFeed::setTouchSupported(bool supported) {
  // Set directly, so Input::touchSupported() sees it without waiting for an input phase.
  detail::InputState::get().touchSupported = supported;
}

bool InputFeed::textInputWanted() {
  return OnScreenKeyboard::current() != nullptr;
}

}  // namespace eng
