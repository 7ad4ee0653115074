/*
 * Answers game code's questions about the mouse, keys and fingers by reading the one InputState
 * that the input phase updates. The screen height and the on-screen keyboard flag come from
 * screen() instead. The only thing written here is the set of unknown axis names in getAxis.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/detail/InputState.h"

namespace eng {

using detail::InputState;

bool Input::getMouseButtonDown(int button) {
  return InputState::get().buttonDown(button);
}
bool Input::getMouseButton(int button) {
  return InputState::get().buttonHeld(button);
}
bool Input::getMouseButtonUp(int button) {
  return InputState::get().buttonUp(button);
}
glm::vec2 Input::mousePosition() {
  return InputState::get().mousePosition();
}

glm::vec2 Input::mousePositionFromTop() {
  const glm::vec2 p = mousePosition();
  // Flips y with the current screen height: on a screen 720 pixels high, y = 100 from the bottom
  // becomes 620.
  return {p.x, static_cast<float>(screen().height) - p.y};
}

float Input::getAxis(std::string_view name) {
  InputState& state = InputState::get();
  if (name == scrollWheelAxis) return state.wheel();
  // emplace tells whether the name is new to the set, so an axis read every frame is logged once,
  // not once a frame.
  if (state.unknownAxes.emplace(name).second)
    log("Input#getAxis: no axis named \"" + std::string(name) + "\"; it reads 0");
  return 0.0f;
}

bool Input::getKey(int key) {
  return InputState::get().keyHeld(key);
}
bool Input::getKeyDown(int key) {
  return InputState::get().keyDown(key);
}
bool Input::getKeyUp(int key) {
  return InputState::get().keyUp(key);
}

int Input::touchCount() {
  return static_cast<int>(InputState::get().touches().size());
}

const Touch& Input::getTouch(int index) {
  const auto& touches = InputState::get().touches();
  // With no touches even index 0 throws, so callers look at touchCount() first.
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw std::out_of_range("Input::getTouch: no touch " + std::to_string(index) + " of " +
                            std::to_string(touches.size()));
  return touches[static_cast<size_t>(index)];
}

std::span<const Touch> Input::touches() {
  return InputState::get().touches();
}

bool Input::touchSupported() {
  return InputState::get().touchSupported || screen().hasOnScreenKeyboard;
}

bool Input::hasOnScreenKeyboard() {
  return screen().hasOnScreenKeyboard;
}

}  // namespace eng
