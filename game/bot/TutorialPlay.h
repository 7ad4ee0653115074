#pragma once
// Level 1's tutorial played as its instructions ask, one step at a time: a
// Peon trained, tapped, sent with a double tap to a mine, a second Peon sent
// to a tree, the Warriors taken with a held touch dragged into a rectangle and
// sent with a double tap, then a Hute placed, a SawMill and a Forge ordered.
#include <optional>

#include "game/bot/BotAction.h"
#include "game/bot/BotView.h"
#include "game/bot/Strategy.h"

namespace bot {

// What the tutorial's play remembers between steps.
struct TutorialMemory {
  int32_t orderStep = -1;       // the step of the last order that needs time to play out
  double orderTime = -1e9;      // game time of that order
  double greyedBuildAt = -1e9;  // game time the wanted building's button showed greyed
  bool ghostLed = false;        // the ghost was led to `ghostAt`; placing it comes next
  glm::vec2 ghostAt{0};         // screen pixels
  int32_t placeTry = 0;         // the next spot round the camp the ghost tries
};

// The tutorial's next step while it runs, or nothing: then the plan plays
// (a panel to close, the economy while the tutorial waits for gold and wood,
// and everything once it is done).
// `plan` learns which buildings the tutorial ordered.
std::optional<BotAction> tutorialStep(const BotView& view, TutorialMemory& memory,
                                      PlanMemory& plan);

}  // namespace bot
