/*
 * Plays a match by turning what it perceives into input gestures. After a frame, once both
 * injectors are idle, it takes a view of the world and asks the tutorial for a step. Only when
 * there is none does the general plan choose. Both work on the same memory, and the chosen step
 * goes to the injectors.
 */
#include "game/bot/Bot.h"

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "game/bot/BotGestures.h"
#include "game/bot/Perception.h"
#include "game/bot/ScreenProjection.h"
#include "game/bot/TutorialPlay.h"
#include "game/match/MatchState.h"

namespace bot {
namespace {

constexpr double kThinkEvery = 0.25;  // seconds of game time between two decisions
constexpr double kFirstLook = 1.0;    // the level's opening camera flight settles first

}  // namespace

Bot::Bot(eng::World& world, PlanSettings settings)
    : world_(world),
      input_(std::make_unique<eng::InputInjector>(world)),
      held_(std::make_unique<eng::InputInjector>(world)),
      settings_(settings) {}

Bot::~Bot() = default;

bool Bot::matchOver() const {
  return MatchState::fin != 0;
}

void Bot::afterFrame() {
  if (!input_->idle() || !held_->idle() || matchOver()) return;
  if (!world_.find("GestionJeu")) return;  // not a match scene
  const double now = world_.time().timeSinceLevelLoad();
  if (now < kFirstLook || now < nextLook_) return;
  // Counted from this look, not from the time it was due: a look at 1.10 allows the next from
  // 1.35, and late frames are not made up.
  nextLook_ = now + kThinkEvery;
  const BotView view = perceive(world_);
  const std::optional<BotAction> lesson = tutorialStep(view, tutorial_, memory_);
  const BotAction step = lesson ? *lesson : nextStep(view, memory_, settings_);
  MapArea area;
  area.size = view.screen;
  play(step, *input_, *held_, eng::Camera::main(), area);
}

}  // namespace bot
