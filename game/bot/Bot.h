#pragma once
// A player made of code: every few frames it looks at the match as a player
// sees it, picks the next step of its plan and plays it as gestures on the
// screen through the input queue, so the game takes them as a player's input
// (and a recording of the run replays without the bot).
#include <memory>

#include "game/bot/Strategy.h"
#include "game/bot/TutorialPlay.h"

namespace eng {
class World;
class InputInjector;
}  // namespace eng

namespace bot {

class Bot {
 public:
  explicit Bot(eng::World& world, PlanSettings settings = {});
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // After each frame: decides and queues the next step once the last one has played.
  void afterFrame();
  // The match has ended, won or lost.
  bool matchOver() const;

 private:
  eng::World& world_;
  std::unique_ptr<eng::InputInjector> input_;  // the pointer's gestures and keys
  std::unique_ptr<eng::InputInjector> held_;   // a key held down while `input_` plays
  PlanSettings settings_;
  PlanMemory memory_;
  TutorialMemory tutorial_;  // level 1's lesson, played before the plan
  double nextLook_ = 0;      // game time of the next decision
};

}  // namespace bot
