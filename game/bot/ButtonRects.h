#pragma once
// The interface buttons a player can press, found by their path in the
// scene's canvas ("/Canvas/MenuOrc/ButtonPeon") and measured on the screen.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/UiRect.h"

namespace eng {
class World;
}

namespace bot {

// The on-screen rectangle of the button at `path`, or nothing when it is
// missing, hidden, greyed out (not interactable) or not on a screen canvas.
std::optional<eng::UiRect> pressableButton(const eng::World& world, std::string_view path);

// The screen rectangles of every button shown on the screen canvases, pressable
// or greyed: the map behind them takes no tap.
std::vector<eng::UiRect> shownButtons(const eng::World& world);

// Whether the object at `path` (a menu, a panel) is shown.
bool shown(const eng::World& world, std::string_view path);

}  // namespace bot
