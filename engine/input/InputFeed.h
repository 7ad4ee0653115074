#pragma once
// Where the window layer hands in what the devices report. Calls queue events;
// the next input phase (InputSystem) applies them in order. Main thread only.
//
// The caller converts to the engine's conventions:
// - positions are screen pixels (eng::screen()'s size), origin at the bottom
//   left: for SDL, mouse (x, height - y) in drawable pixels and fingers
//   (nx * width, (1 - ny) * height) from SDL's normalised coordinates;
// - buttons: 0 left, 1 right, 2 middle, 3 and 4 the extra ones (SDL 1, 3, 2, 4, 5);
// - keys: the KeyCode numbers; the phone's Back key is Escape;
// - wheel: notches, positive away from the user (SDL's y, negated when flipped);
// - finger ids: any number the device gives, stable while the finger is down.
// Mouse events that the system synthesises from touches must not be fed: the
// input layer makes the first finger mouse button 0 itself.
#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

namespace eng {

class InputFeed {
 public:
  InputFeed() = delete;

  static void mouseMoved(glm::vec2 position);
  static void mouseButton(int button, bool pressed, glm::vec2 position);
  static void mouseWheel(float notches);
  // `repeat`: the system's auto-repeat of a held key (only Backspace in an
  // open on-screen keyboard uses it).
  static void key(int keyCode, bool pressed, bool repeat = false);
  // UTF-8 text typed; it goes to the open on-screen keyboard, or nowhere.
  static void textTyped(std::string_view utf8);
  static void fingerDown(int64_t fingerId, glm::vec2 position);
  static void fingerMoved(int64_t fingerId, glm::vec2 position);
  static void fingerUp(int64_t fingerId, glm::vec2 position);
  // The on-screen keyboard's own Done and Cancel buttons (a phone, or the drawn overlay).
  static void keyboardDone();
  static void keyboardCancel();
  // The window lost the focus: every key and button is released, every touch canceled.
  static void focusLost();

  // The device has a touch screen (read by Input::touchSupported()).
  static void setTouchSupported(bool supported);
  // True while an on-screen keyboard is open: the window layer starts text input
  // (and shows the phone's keyboard) while it holds.
  static bool textInputWanted();
};

}  // namespace eng
