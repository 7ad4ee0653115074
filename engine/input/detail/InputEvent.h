#pragma once
// Engine-private: one queued device event, in the engine's conventions.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

namespace eng::detail {

struct InputEvent {
  enum class Kind {
    MouseMove,
    MouseButton,
    Wheel,
    Key,
    Text,
    FingerDown,
    FingerMove,
    FingerUp,
    KeyboardDone,
    KeyboardCancel,
    FocusLost,
  };
  Kind kind = Kind::MouseMove;
  glm::vec2 position{0.0f};  // pixels, origin bottom left (mouse and fingers)
  int64_t finger = 0;        // the device's finger id
  int code = 0;              // key number or mouse button
  bool pressed = false;      // key or button went down (true) or up
  bool repeat = false;       // auto-repeat of a held key
  float notches = 0.0f;      // wheel
  std::string text;          // typed UTF-8
};

}  // namespace eng::detail
