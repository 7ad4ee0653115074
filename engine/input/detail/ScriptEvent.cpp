/*
 * Maps event kinds to their spelling in script files and back, with both directions reading one
 * table so that they cannot disagree.
 */
#include "engine/input/detail/ScriptEvent.h"

#include <array>
#include <utility>

namespace eng::detail {
namespace {

using Kind = ScriptEvent::Kind;

// The size is written out: a row too many fails to compile, but a Kind without a row makes
// kindName return "".
constexpr std::array<std::pair<Kind, std::string_view>, 16> kNames = {{
    {Kind::Tap, "tap"},
    {Kind::DoubleTap, "doubleTap"},
    {Kind::Press, "press"},
    {Kind::Release, "release"},
    {Kind::Move, "move"},
    {Kind::Drag, "drag"},
    {Kind::MouseDrag, "mouseDrag"},
    {Kind::Click, "click"},
    {Kind::Hold, "hold"},
    {Kind::Pinch, "pinch"},
    {Kind::Wheel, "wheel"},
    {Kind::Key, "key"},
    {Kind::Text, "text"},
    {Kind::KeyboardDone, "keyboardDone"},
    {Kind::KeyboardCancel, "keyboardCancel"},
    {Kind::FocusLost, "focusLost"},
}};

}  // namespace

std::string_view kindName(Kind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return "";
}

// Case counts: "doubleTap" is found, "doubletap" gives nullopt.
std::optional<Kind> kindNamed(std::string_view name) {
  for (const auto& [k, n] : kNames)
    if (n == name) return k;
  return std::nullopt;
}

// The separator precedes each name but the first: "tap, doubleTap, press".
std::string kindNames() {
  std::string all;
  for (const auto& [k, name] : kNames) all += (all.empty() ? "" : ", ") + std::string(name);
  return all;
}

}  // namespace eng::detail
