#include "game/bot/Bot.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "game/units/ControlObjHandler.h"

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "game/bot/BotGestures.h"
#include "game/bot/Perception.h"
#include "game/bot/ScreenProjection.h"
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
  nextLook_ = now + kThinkEvery;
  const BotView view = perceive(world_);
  const BotAction step = nextStep(view, memory_, settings_);
  if (std::getenv("BOT_TRACE"))
    std::fprintf(stderr,
                 "t=%.2f act=%d gold=%d wood=%d pop=%d/%d q=%d own=%zu en=%zu look=(%.0f,%.0f) "
                 "tgt=(%.0f,%.0f) from=(%.0f,%.0f) b=%d menu=%d/%d place=%d green=%d "
                 "bp=(%.0f,%.0f) idle=%d sel=%d\n",
                 view.time, int(step.kind), view.gold, view.wood, view.population,
                 view.populationCap, view.queued, view.own.size(), view.enemies.size(),
                 view.looking.x, view.looking.z, step.target.x, step.target.y, step.from.x,
                 step.from.y, int(step.button.center().x), view.ui.trainingMenu, view.ui.buildMenu,
                 view.ui.placing, view.ui.ghostGreen, MatchState::buildPos.x,
                 MatchState::buildPos.y,
                 int(std::count_if(view.own.begin(), view.own.end(),
                                   [](const SeenUnit& u) { return u.idle; })),
                 int(std::count_if(view.own.begin(), view.own.end(),
                                   [](const SeenUnit& u) { return u.selected; })));
  if (std::getenv("BOT_TRACE") && int(view.time) % 10 == 0 && view.time - int(view.time) < 0.26)
    for (const eng::Object* o : world_.roots())
      if (const auto* u = o ? o->get<ControlObjHandler>() : nullptr; u && u->numeroEquipe == 1)
        std::fprintf(stderr, "  unit kind=%d mode=%d anim=%d res=%d pos=(%.0f,%.0f)\n",
                     int(u->typePerso), int(u->mode), u->typeAnimation, bool(u->ObjRessource),
                     o->transform().position().x, o->transform().position().z);
  MapArea area;
  area.size = view.screen;
  play(step, *input_, *held_, eng::Camera::main(), area);
}

}  // namespace bot
