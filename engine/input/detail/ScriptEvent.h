#pragma once
// Engine-private: one event of an input script, as read from its file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace eng::detail {

struct ScriptEvent {
  enum class Kind {
    Tap,
    DoubleTap,
    Press,
    Release,
    Move,
    Drag,
    MouseDrag,
    Click,
    Hold,
    Pinch,
    Wheel,
    Key,
    Text,
    KeyboardDone,
    KeyboardCancel,
    FocusLost,
  };
  // A key event: pressed and released (over `frames`), or only one half.
  enum class KeyAction { Press, Down, Up };

  double time = 0.0;  // unscaled seconds since the world began
  Kind kind = Kind::Tap;
  glm::vec2 at{0.0f};  // pixels, origin bottom left; the centre of a pinch
  glm::vec2 from{0.0f}, to{0.0f};
  std::optional<int> finger;  // press, release, move: this finger instead of the mouse
  int button = 0;
  int frames = 1;
  float seconds = 0.0f;
  float fromDistance = 0.0f, toDistance = 0.0f;  // pinch, pixels
  float notches = 0.0f;
  int key = 0;
  KeyAction action = KeyAction::Press;
  bool repeat = false;
  std::string text;
};

// "tap", "doubleTap", ... as files spell them.
std::string_view kindName(ScriptEvent::Kind kind);
std::optional<ScriptEvent::Kind> kindNamed(std::string_view name);
// Every kind's name, comma separated, for messages.
std::string kindNames();

}  // namespace eng::detail
