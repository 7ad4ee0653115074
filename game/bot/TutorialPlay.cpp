#include "game/bot/TutorialPlay.h"

#include "game/bot/PlanBasics.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bot {
namespace {

constexpr int32_t kLastStep = 12;    // the Forge; 13 and 21 need nothing more
constexpr float kUnitHeight = 1.5f;  // a unit is tapped at its body, not its feet
constexpr float kAimHeight = 2;      // a mine's entrance, a tree's trunk
constexpr float kCentred = 18;       // world units: the camera looks close enough
constexpr double kOrderPlays = 10;   // seconds an order is given to play out before it is repeated
constexpr double kGreyedWait = 10;   // seconds before a greyed building's button is looked at again
constexpr float kRectangleMargin = 22;  // pixels round the units the rectangle takes
constexpr float kOneUnitBox = 14;       // pixels round a single unit's rectangle
constexpr float kDestination = 20;      // world units the Warriors are sent toward the enemy
constexpr float kBuildingClear = 10;    // world units a destination keeps from a building
constexpr int32_t kSpots = 24;          // places round the camp a building may try
constexpr float kMineClear = 16;        // world units a building keeps from a mine

BotAction look(glm::vec3 at) {
  BotAction a;
  a.kind = Act::Look;
  a.point = at;
  return a;
}

BotAction finger(Act kind, glm::vec2 at) {
  BotAction a;
  a.kind = kind;
  a.target = at;
  return a;
}

// A tap on the world point, or the camera's pan toward it first.
BotAction fingerOn(const BotView& v, Act kind, glm::vec3 at) {
  if (const auto s = v.toScreen(at)) return finger(kind, *s);
  return look(at);
}

// The Peon the step is about: the selected one, else an idle one, else any.
const SeenUnit* peon(const BotView& v, bool selected, bool idle) {
  const SeenUnit* best = nullptr;
  for (const SeenUnit& u : v.own) {
    if (u.kind != TypePerso::Peon || (selected && !u.selected) || (idle && !u.idle)) continue;
    if (!best || (u.screen && !best->screen)) best = &u;
  }
  return best;
}

BotAction tapUnit(const BotView& v, const SeenUnit& u) {
  return fingerOn(v, Act::Tap, u.position + glm::vec3(0, kUnitHeight, 0));
}

// No Peon selected yet: a tap selects one, or the bot waits for one to show.
BotAction tapAnyPeon(const BotView& v) {
  if (const SeenUnit* any = peon(v, false, false)) return tapUnit(v, *any);
  return BotAction{};
}

// Steps 0 and 4: the training menu, then its Peon button.
BotAction trainPeon(const BotView& v) {
  if (!v.ui.trainingMenu) return v.ui.trainingButton ? press(*v.ui.trainingButton) : BotAction{};
  if (v.ui.train[0] && affords(v, kUnitCost[0])) return press(*v.ui.train[0]);
  return {};
}

// The rectangle a held finger draws round the Warriors shown for the lesson,
// or round one of them when a Peon stands among them on the screen.
std::optional<BotAction> rectangleRoundArmy(const BotView& v) {
  std::vector<const SeenUnit*> army;
  for (const SeenUnit& u : v.own)
    if (u.kind != TypePerso::Peon) army.push_back(&u);
  if (army.empty()) return std::nullopt;
  glm::vec3 centre{0};
  for (const SeenUnit* u : army) centre += u->position;
  centre /= static_cast<float>(army.size());
  auto peonInside = [&v](glm::vec2 lo, glm::vec2 hi) {
    return std::any_of(v.own.begin(), v.own.end(), [&](const SeenUnit& p) {
      return p.kind == TypePerso::Peon && p.screen && p.screen->x >= lo.x && p.screen->x <= hi.x &&
             p.screen->y >= lo.y && p.screen->y <= hi.y;
    });
  };
  // Pressed at the top left corner, dragged to the bottom right one.
  auto drawn = [&v](glm::vec2 lo, glm::vec2 hi) -> std::optional<BotAction> {
    BotAction a;
    a.kind = Act::HoldAndDrag;
    a.from = {lo.x, hi.y};
    a.to = {hi.x, lo.y};
    if (!v.onMap(a.from) || !v.onMap(a.to)) return std::nullopt;
    return a;
  };
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const SeenUnit* u : army) {
    const auto s = v.toScreen(u->position + glm::vec3(0, kUnitHeight, 0));
    if (!s) return look(centre);
    lo = glm::min(lo, *s);
    hi = glm::max(hi, *s);
  }
  lo -= kRectangleMargin;
  hi += kRectangleMargin;
  if (!peonInside(lo, hi))
    if (auto a = drawn(lo, hi)) return a;
  for (const SeenUnit* u : army) {
    const glm::vec2 s = *v.toScreen(u->position + glm::vec3(0, kUnitHeight, 0));
    if (!peonInside(s - kOneUnitBox, s + kOneUnitBox))
      if (auto a = drawn(s - kOneUnitBox, s + kOneUnitBox)) return a;
  }
  return look(centre);  // another view may leave room round them
}

// Steps 9, 11 and 12: the construction menu, then the building's button.
// Nothing while the gold or the wood is short: the plan gathers meanwhile.
std::optional<BotAction> orderBuilding(const BotView& v, TutorialMemory& m, PlanMemory& plan,
                                       int32_t kind) {
  if (!affords(v, kBuildingCost[kind]) || v.time - m.greyedBuildAt < kGreyedWait)
    return std::nullopt;
  if (v.ui.trainingMenu)
    return v.ui.trainingButton ? std::optional(press(*v.ui.trainingButton)) : std::nullopt;
  if (!v.ui.buildMenu)
    return v.ui.buildButton ? std::optional(press(*v.ui.buildButton)) : std::nullopt;
  if (!v.ui.build[kind]) {
    m.greyedBuildAt = v.time;
    return v.ui.buildButton ? std::optional(press(*v.ui.buildButton)) : std::nullopt;
  }
  // The plan must not order it again, nor wait for it.
  plan.placeTry = 0;
  if (kind == kHute) plan.lastHute = v.time;
  if (kind == kSawMill) plan.sawMillOrdered = true;
  if (kind == kForge) plan.forgeOrdered = true;
  return press(*v.ui.build[kind]);
}

// The ghost is led to a spot round the camp in view: on a touch screen a tap
// takes it there and the confirm button places it; with a mouse the pointer
// leads it and a click drops it where it stands green. A red ghost stays, and
// the next spot is tried. The camera is not panned meanwhile: a finger held
// on a desktop's map would drop the building wherever the ghost stands.
BotAction placeGhost(const BotView& v, TutorialMemory& m) {
  if (m.ghostLed) {
    m.ghostLed = false;
    if (v.ui.confirm) return finger(Act::Tap, v.ui.confirm->center());
    if (v.ui.ghostGreen) return finger(Act::Drop, m.ghostAt);
  }
  for (int32_t tries = 0; tries < kSpots; ++tries) {
    const glm::vec3 spot = v.home + buildingSpot(m.placeTry++ % kSpots);
    // The way to the gold stays open.
    const bool byMine = std::any_of(v.mines.begin(), v.mines.end(),
                                    [&](glm::vec3 mine) { return flat(mine, spot) < kMineClear; });
    if (byMine) continue;
    if (const auto s = v.toScreen(spot)) {
      m.ghostLed = true;
      m.ghostAt = *s;
      return finger(v.ui.confirm ? Act::Tap : Act::Place, *s);
    }
  }
  return look(v.home);
}

// A point on open ground about `share` of the way from `from` to `to`, clear
// of the camp's buildings (a tap there would open a building's panel) and in view.
std::optional<glm::vec3> openGround(const BotView& v, glm::vec3 from, glm::vec3 to) {
  static constexpr float kShares[] = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f};
  std::optional<glm::vec3> first;
  for (float share : kShares) {
    glm::vec3 p = from + (to - from) * share;
    p.y = 0;
    const bool clear =
        std::none_of(v.ownBuildings.begin(), v.ownBuildings.end(),
                     [&](const SeenBuilding& b) { return flat(b.position, p) < kBuildingClear; });
    if (!clear) continue;
    if (v.toScreen(p)) return p;
    if (!first) first = p;
  }
  return first;  // out of view: the camera turns there first
}

// An order that needs time (a walk to the mine) is not repeated at once.
bool waiting(const BotView& v, const TutorialMemory& m) {
  return m.orderStep == v.tutorial && v.time - m.orderTime < kOrderPlays;
}

void ordered(const BotView& v, TutorialMemory& m) {
  m.orderStep = v.tutorial;
  m.orderTime = v.time;
}

}  // namespace

std::optional<BotAction> tutorialStep(const BotView& v, TutorialMemory& m, PlanMemory& plan) {
  const SeenInterface& ui = v.ui;
  const int32_t step = v.tutorial;
  if (step < 0 || step > kLastStep || v.fin != 0) return std::nullopt;
  if (ui.offerPanel || ui.pausePanel || ui.buildingPanel) return std::nullopt;
  if (ui.placing) return placeGhost(v, m);
  if (step >= 11) return orderBuilding(v, m, plan, step == 11 ? kSawMill : kForge);
  // The lesson's steps take the map; a menu it does not ask for is closed.
  const bool wantsTraining = step == 0 || step == 4;
  if (ui.trainingMenu && !wantsTraining && ui.trainingButton) return press(*ui.trainingButton);
  if (ui.buildMenu && step != 9 && ui.buildButton) return press(*ui.buildButton);

  switch (step) {
    case 0:
    case 4:
      return trainPeon(v);
    case 1:
      if (const SeenUnit* p = peon(v, false, false)) return tapUnit(v, *p);
      return look(v.home);  // the Peon comes out at the camp
    case 2: {
      const SeenUnit* p = peon(v, true, false);
      if (!p) return tapAnyPeon(v);
      // A destination on open ground halfway to the mine.
      const std::optional<glm::vec3> mine = nearestPoint(v.mines, p->position);
      if (!mine) return BotAction{};
      const std::optional<glm::vec3> way = openGround(v, p->position, *mine);
      if (!way) return look(*mine);
      return fingerOn(v, Act::DoubleTap, *way);
    }
    case 3: {
      if (waiting(v, m)) return BotAction{};
      const SeenUnit* p = peon(v, true, false);
      if (!p) return tapAnyPeon(v);
      const std::optional<glm::vec3> mine = nearestPoint(v.mines, p->position);
      if (!mine) return BotAction{};
      const BotAction a = fingerOn(v, Act::DoubleTap, *mine + glm::vec3(0, kAimHeight, 0));
      if (a.kind == Act::DoubleTap) ordered(v, m);
      return a;
    }
    case 5: {
      // The new Peon stands idle at the camp; the first one works at the mine.
      const SeenUnit* fresh = peon(v, false, true);
      if (!fresh) return BotAction{};
      if (!fresh->selected) return tapUnit(v, *fresh);
      const std::optional<glm::vec3> tree = nearestPoint(v.trees, fresh->position);
      if (!tree) return BotAction{};
      return fingerOn(v, Act::DoubleTap, *tree + glm::vec3(0, kAimHeight, 0));
    }
    case 6:
    case 7:
      if (auto a = rectangleRoundArmy(v)) return *a;
      return BotAction{};  // the Warriors show at the next 0.2-second step
    case 8: {
      glm::vec3 centre{0};
      int32_t n = 0;
      for (const SeenUnit& u : v.own)
        if (u.kind != TypePerso::Peon) {
          centre += u.position;
          ++n;
        }
      if (n == 0) return BotAction{};
      centre /= static_cast<float>(n);
      // A little way toward the enemy, in front of the camp.
      glm::vec3 toward = v.enemyCamp.value_or(centre) - centre;
      toward.y = 0;
      glm::vec3 ahead = centre;
      if (glm::length(toward) > 1) ahead += glm::normalize(toward) * 2.0f * kDestination;
      const std::optional<glm::vec3> goal = openGround(v, centre, ahead);
      if (!goal) return look(ahead);
      return fingerOn(v, Act::DoubleTap, *goal);
    }
    case 9:
      if (auto a = orderBuilding(v, m, plan, kHute)) return *a;
      return BotAction{};
    default:
      return BotAction{};  // step 10: the ghost shows at once, placed above
  }
}

}  // namespace bot
