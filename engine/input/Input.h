#pragma once
// What the player does with the mouse, the keys and the fingers, as of this
// frame. Process-wide, main thread only: game code reads it by name
// (Input::getKeyDown(KeyCode::Escape)). The input phase of each frame
// (InputSystem) applies what arrived since the previous one, so a "down" or an
// "up" reads true for exactly one frame. Rules: engine/SEMANTICS.md, Input.
#include <span>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

class Input {
 public:
  Input() = delete;

  // Mouse buttons: 0 primary (also the first finger), 1 secondary, 2 middle, 3 and 4 extra.
  static constexpr int mouseButtonCount = 5;
  // The one axis there is: this frame's wheel movement in notches, positive away from the user.
  static constexpr std::string_view scrollWheelAxis = "Mouse ScrollWheel";

  // Tap counting: a touch that lands at most this long (unscaled seconds) after a tap ended...
  static constexpr double multiTapSeconds = 0.3;
  // ...and within this distance of it (inches; 160 dots per inch when the density is unknown)...
  static constexpr float tapSlopInches = 0.25f;
  // ...counts one more. A tap: a touch shorter than this (seconds) that stayed within the slop.
  static constexpr double tapMaxSeconds = 0.5;

  // The button went down in this frame / is held now / went up in this frame.
  // Out-of-range buttons read false.
  static bool getMouseButtonDown(int button);
  static bool getMouseButton(int button);
  static bool getMouseButtonUp(int button);
  // Pointer in pixels, origin at the bottom left; it follows the first finger while it is down.
  static glm::vec2 mousePosition();
  // The same point with y measured from the top, as the interface pass reports it.
  static glm::vec2 mousePositionFromTop();

  // "Mouse ScrollWheel": the wheel this frame (0 in frames without wheel movement). Any
  // other name reads 0 and is logged once per name.
  static float getAxis(std::string_view name);

  // Keys by number (KeyCode): held now / went down this frame / went up this frame.
  // While an on-screen keyboard is open it takes the key presses instead.
  static bool getKey(int key);
  static bool getKeyDown(int key);
  static bool getKeyUp(int key);

  // Fingers reported this frame, in the order they landed (references last until the next frame).
  static int touchCount();
  // Throws std::out_of_range outside 0..touchCount()-1.
  static const Touch& getTouch(int index);
  static std::span<const Touch> touches();
  // The device has a touch screen (the window layer says so; a screen with an
  // on-screen keyboard is a phone's, so it has one too).
  static bool touchSupported();
  // The device shows a keyboard on the screen for text entry (a phone, not a desktop).
  static bool hasOnScreenKeyboard();
};

}  // namespace eng
