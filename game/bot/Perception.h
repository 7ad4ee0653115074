#pragma once
// Reads a running match as a player sees it (see BotView).
#include "game/bot/BotView.h"

namespace eng {
class World;
}

namespace bot {

// The match as it shows now; an empty view (no units, no camera) outside a match.
BotView perceive(const eng::World& world);

}  // namespace bot
