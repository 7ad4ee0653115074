#include "game/bot/Strategy.h"

#include "game/bot/PlanBasics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace bot {
namespace {

constexpr float kUnitHeight = 1.5f;        // a unit is tapped at its body, not its feet
constexpr float kMineHeight = 2;           // the mine's entrance
constexpr float kTreeHeight = 4.5f;        // a tree's crown, above the Peons at its foot
constexpr float kCentred = 18;             // world units: the camera looks close enough
constexpr float kWatchHeight = 80;         // the camera's height the bot plays at, world units
constexpr float kNotchRise = 500.0f / 60;  // world units a wheel notch raises the camera
constexpr float kPeonBox = 12;             // pixels round one Peon's rectangle
constexpr float kHomeRadius = 50;     // world units: a unit this close to the camp stands at home
constexpr int32_t kSpots = 48;        // places round the camp a building may try
constexpr double kHuteEvery = 35;     // seconds between two Hute orders, while one rises
constexpr float kMineReach = 160;     // world units: a mine this near the camp is worth the walk
constexpr float kEngage = 40;         // world units: enemies this near the army's front come first
constexpr float kPairInView = 60;     // world units: two points this close show together
constexpr float kGridStep = 40;       // pixels between two places the ghost tries in view
constexpr float kCampClear = 16;      // world units round the headquarters left free
constexpr double kOrdersWindow = 10;  // seconds over which orders to one work are counted
constexpr int32_t kOrdersBeforeGivingUp = 12;  // ...and how many of them mean it cannot be reached
constexpr double kSearchFor = 25;              // seconds the army looks for one search spot at most
constexpr float kEdgeShare = 0.15f;    // of the screen along each edge, where taps are not aimed
constexpr float kGlanceBeyond = 1.5f;  // farther than this many camera heights, the minimap

// The camera goes to `at`: a press on the minimap for a far point (or while
// a ghost follows the pointer, when a drag would move the ghost), else a pan.
BotAction look(const BotView& v, glm::vec3 at) {
  BotAction a;
  // An open menu holds the camera still: it is closed first.
  if (v.ui.trainingMenu && v.ui.trainingButton) return press(*v.ui.trainingButton);
  if (v.ui.buildMenu && v.ui.buildButton) return press(*v.ui.buildButton);
  const float far = v.cameraHeight * kGlanceBeyond;
  if (v.ui.placing ||
      glm::distance(glm::vec2(v.looking.x, v.looking.z), glm::vec2(at.x, at.z)) > far)
    if (const auto dot = v.toMinimap(at)) {
      a.kind = Act::Glance;
      a.target = *dot;
      a.point = at;
      return a;
    }
  a.kind = Act::Look;
  a.point = at;
  return a;
}

bool isArmy(const SeenUnit& u) {
  return u.kind != TypePerso::Peon;
}

bool hasBuilding(const BotView& v, int32_t kind) {
  return std::any_of(v.ownBuildings.begin(), v.ownBuildings.end(),
                     [kind](const SeenBuilding& b) { return b.kind == kind; });
}

// The mines the camp works, nearest first: the camp's own and one more on
// its half of the map.
std::vector<glm::vec3> campMines(const BotView& v) {
  std::vector<glm::vec3> mines;
  for (const glm::vec3& m : v.mines)
    if (flat(m, v.home) < kMineReach && (!v.enemyCamp || flat(m, v.home) < flat(m, *v.enemyCamp)))
      mines.push_back(m);
  std::sort(mines.begin(), mines.end(),
            [&](glm::vec3 a, glm::vec3 b) { return flat(a, v.home) < flat(b, v.home); });
  if (mines.size() > 2) mines.resize(2);
  return mines;
}

int32_t workersAt(const BotView& v, glm::vec3 mine) {
  int32_t n = 0;
  for (const SeenUnit& u : v.own) n += u.atMine && u.work && flat(*u.work, mine) < 3;
  return n;
}

// Whether a screen point lies well inside the screen, away from its edges.
bool central(const BotView& v, glm::vec2 p) {
  return p.x > v.screen.x * kEdgeShare && p.x < v.screen.x * (1 - kEdgeShare) &&
         p.y > v.screen.y * kEdgeShare && p.y < v.screen.y * (1 - kEdgeShare);
}

// A rectangle round one Peon, then a double click on its work; when the two
// do not show at once, the Peon is selected first and the camera goes to the work.
std::optional<BotAction> sendPeon(const BotView& v, PlanMemory& m, const SeenUnit& peon,
                                  glm::vec3 work) {
  // Orders that keep failing (the place cannot be reached) mark the work as out of reach.
  std::erase_if(m.workOrders, [&](const auto& o) { return v.time - o.second > kOrdersWindow; });
  m.workOrders.push_back({work, v.time});
  const auto tries = std::count_if(m.workOrders.begin(), m.workOrders.end(),
                                   [&](const auto& o) { return flat(o.first, work) < 1; });
  if (tries >= kOrdersBeforeGivingUp) m.badWork.push_back(work);
  const auto peonAt = v.toScreen(peon.position + glm::vec3(0, kUnitHeight, 0));
  // A tap that meets one of our own Peons at the work gives no order: a
  // repeated order aims a little higher or to a side each time.
  static constexpr glm::vec3 kAims[] = {{0, 0, 0}, {0, 2, 0}, {1.5f, 1, 0}, {-1.5f, 1, 0}};
  const bool tree = std::none_of(v.mines.begin(), v.mines.end(),
                                 [&](glm::vec3 mine) { return flat(mine, work) < 1; });
  const glm::vec3 aim =
      work + glm::vec3(0, tree ? kTreeHeight : kMineHeight, 0) + kAims[(tries - 1) % 4];
  // Near the screen's edge the pointer would scroll the map away under the tap.
  auto workAt = v.toScreen(aim);
  if (workAt && !central(v, *workAt)) workAt.reset();
  BotAction a;
  if (peon.selected && workAt) {
    a.kind = Act::Order;
    a.target = *workAt;
    return a;
  }
  if (peon.selected) return look(v, work);
  if (!peonAt)
    return look(
        v, flat(peon.position, work) < kPairInView ? (peon.position + work) * 0.5f : peon.position);
  // A small rectangle takes that Peon alone: a tap could meet a tree it stands under.
  a.kind = workAt ? Act::SelectArea : Act::Select;
  a.from = *peonAt + glm::vec2(-kPeonBox, kPeonBox);
  a.to = *peonAt + glm::vec2(kPeonBox, -kPeonBox);
  if (workAt) a.target = *workAt;
  return a;
}

// Peons without work go to a camp mine with room, then to the wood; with
// wood enough in store, a woodcutter moves to a mine with room.
std::optional<BotAction> putPeonsToWork(const BotView& v, PlanMemory& m, const PlanSettings& s) {
  const auto bad = [&](glm::vec3 p) {
    return std::any_of(m.badWork.begin(), m.badWork.end(),
                       [&](glm::vec3 b) { return flat(b, p) < 1; });
  };
  std::vector<glm::vec3> mines = campMines(v);
  std::erase_if(mines, bad);
  std::optional<glm::vec3> mineWithRoom;
  for (const glm::vec3& mine : mines)
    if (workersAt(v, mine) < s.minePeons) {
      mineWithRoom = mine;
      break;
    }
  std::vector<glm::vec3> trees = v.trees;
  std::erase_if(trees, bad);
  const SeenUnit* idle = nullptr;
  for (const SeenUnit& u : v.own)
    if (u.kind == TypePerso::Peon && u.idle && (!idle || (u.screen && !idle->screen))) idle = &u;
  if (idle) {
    if (mineWithRoom) return sendPeon(v, m, *idle, *mineWithRoom);
    if (!trees.empty()) return sendPeon(v, m, *idle, *nearestPoint(trees, v.home));
    if (!mines.empty()) return sendPeon(v, m, *idle, mines.front());
    return std::nullopt;
  }
  if (v.wood < s.enoughWood || !mineWithRoom) return std::nullopt;
  for (const SeenUnit& u : v.own)
    if (u.kind == TypePerso::Peon && u.work && !u.atMine && u.screen)
      return sendPeon(v, m, u, *mineWithRoom);
  return std::nullopt;
}

// A new army unit standing at the camp joins the army's group: a small
// rectangle round it alone (no Peon inside), then Ctrl+1.
std::optional<BotAction> enlist(const BotView& v, PlanMemory& m) {
  for (const SeenUnit& u : v.own) {
    if (!isArmy(u) || !u.idle || flat(u.position, v.home) > kHomeRadius) continue;
    const bool known = std::any_of(m.enlisted.begin(), m.enlisted.end(),
                                   [&](glm::vec3 p) { return flat(p, u.position) < 1; });
    if (known) continue;
    if (!u.screen) {
      // The camera is away: back to the camp; where it cannot show the unit
      // (the camera's limits), the unit stays at home as a guard.
      if (m.enlistLook && flat(*m.enlistLook, u.position) < 1) {
        m.enlisted.push_back(u.position);
        continue;
      }
      m.enlistLook = u.position;
      return look(v, u.position);
    }
    m.enlistLook.reset();
    const glm::vec2 at = *u.screen;
    const bool peonInside = std::any_of(v.own.begin(), v.own.end(), [&](const SeenUnit& p) {
      return p.kind == TypePerso::Peon && p.screen && std::abs(p.screen->x - at.x) <= kPeonBox &&
             std::abs(p.screen->y - at.y) <= kPeonBox;
    });
    if (peonInside) continue;
    m.enlisted.push_back(u.position);
    BotAction a;
    a.kind = Act::Enlist;
    a.from = at + glm::vec2(-kPeonBox, kPeonBox);
    a.to = at + glm::vec2(kPeonBox, -kPeonBox);
    return a;
  }
  return std::nullopt;
}

// The army's group is called up and sent at `goal`, once the camera shows it.
std::optional<BotAction> sendArmy(const BotView& v, PlanMemory& m, glm::vec3 goal) {
  const auto at = v.toScreen(goal + glm::vec3(0, kUnitHeight, 0));
  if (!at) return look(v, goal);
  m.lastArmyOrder = v.time;
  BotAction a;
  a.kind = Act::Recall;
  a.target = *at;
  return a;
}

int32_t armySize(const BotView& v) {
  return static_cast<int32_t>(std::count_if(v.own.begin(), v.own.end(), isArmy));
}

// The army fights what comes near the camp.
std::optional<BotAction> defend(const BotView& v, PlanMemory& m, const PlanSettings& s) {
  const SeenUnit* threat = nullptr;
  for (const SeenUnit& e : v.enemies)
    if (flat(e.position, v.home) < s.defendRadius &&
        (!threat || flat(e.position, v.home) < flat(threat->position, v.home)))
      threat = &e;
  if (!threat || v.time - m.lastArmyOrder < s.orderEvery || m.enlisted.empty()) return std::nullopt;
  // An army away at the enemy's camp fights on there: the camp holds a while.
  if (m.attack == Assault::Fight) return std::nullopt;
  return sendArmy(v, m, threat->position);
}

// Where the army searches an enemy camp that shows nothing: the camp itself
// first, then rings round it where the fog may still hide a building.
glm::vec3 searchSpot(int32_t index) {
  if (index <= 0) return glm::vec3(0);
  const int32_t ring = 1 + ((index - 1) / 8) % 4;
  const float angle = static_cast<float>((index - 1) % 8) * 0.785398f;
  const float radius = 30 * static_cast<float>(ring);
  return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

// Once strong the army gathers in front of the enemy camp, then fights what
// it finds there, nearest first, until nothing stands; beaten back to a few,
// it waits at home for the next wave.
std::optional<BotAction> attack(const BotView& v, PlanMemory& m, const PlanSettings& s) {
  const int32_t army = armySize(v);
  const int32_t wanted = std::max(m.attackArmy, s.attackArmy);
  // A full camp has no room to grow: what stands goes.
  const bool full = v.population >= v.populationCap - 1 && m.hutes >= s.hutes;
  if (m.attack == Assault::None && (army >= wanted || (full && army >= wanted / 2))) {
    m.attack = Assault::Gather;
    m.attackSince = v.time;
    m.attackArmy = wanted;
  }
  if (m.attack != Assault::None && army < m.attackArmy / 3) {
    // Beaten back: the survivors come home and the next wave is larger.
    m.attack = Assault::None;
    m.attackArmy = std::min(m.attackArmy + s.attackGrowth, s.attackArmyMost);
    if (!m.enlisted.empty()) return sendArmy(v, m, v.home + glm::vec3(0, 0, -kHomeRadius / 3));
  }
  if (m.attack == Assault::None || v.time - m.lastArmyOrder < s.orderEvery) return std::nullopt;
  const glm::vec3 camp = v.enemyCamp.value_or(v.home);
  glm::vec3 toHome = v.home - camp;
  toHome.y = 0;
  const glm::vec3 stage =
      camp + (glm::length(toHome) > 1 ? glm::normalize(toHome) * s.stageDistance : glm::vec3(0));
  if (m.attack == Assault::Gather) {
    int32_t there = 0;
    for (const SeenUnit& u : v.own) there += isArmy(u) && flat(u.position, stage) < kHomeRadius;
    const bool gathered = there * 4 >= army * 3 || v.time - m.attackSince > s.gatherFor;
    if (!gathered) return m.lastArmyOrder < m.attackSince ? sendArmy(v, m, stage) : std::nullopt;
    m.attack = Assault::Fight;
  }
  // The nearest enemy to the army's front, seen through the fog; else the camp itself.
  glm::vec3 front = stage;
  float nearestToCamp = std::numeric_limits<float>::max();
  for (const SeenUnit& u : v.own)
    if (isArmy(u) && flat(u.position, camp) < nearestToCamp) {
      nearestToCamp = flat(u.position, camp);
      front = u.position;
    }
  // Enemies at the front first, then the camp's buildings, then anyone left.
  std::optional<glm::vec3> goal;
  float best = kEngage;
  for (const SeenUnit& e : v.enemies)
    if (flat(e.position, front) < best) {
      best = flat(e.position, front);
      goal = e.position;
    }
  if (!goal) {
    std::vector<glm::vec3> buildings;
    for (const SeenBuilding& b : v.enemyBuildings) buildings.push_back(b.position);
    goal = nearestPoint(buildings, front);
  }
  if (!goal) {
    std::vector<glm::vec3> anyone;
    for (const SeenUnit& e : v.enemies) anyone.push_back(e.position);
    goal = nearestPoint(anyone, front);
  }
  if (goal) return sendArmy(v, m, *goal);
  // A spot reached, or one the army has not reached for a while, gives way to the next.
  glm::vec3 spot = camp + searchSpot(m.searched);
  if (flat(front, spot) < kCentred || v.time - m.searchSince > kSearchFor) {
    spot = camp + searchSpot(++m.searched);
    m.searchSince = v.time;
  }
  return sendArmy(v, m, spot);
}

// A mixed army: Archers and Warriors in turn, Bruts and Gorts among them once
// the Forge stands and a Tank once both workshops do; a kind whose button is
// greyed gives its turn to a Warrior.
TypePerso armyKind(const BotView& v, const PlanMemory& m) {
  static constexpr TypePerso kMix[] = {
      TypePerso::Archer, TypePerso::Warrior, TypePerso::Archer, TypePerso::Brut, TypePerso::Gort,
      TypePerso::Archer, TypePerso::Warrior, TypePerso::Archer, TypePerso::Brut, TypePerso::Tank};
  constexpr int32_t kKinds = sizeof(kMix) / sizeof(kMix[0]);
  const TypePerso kind = kMix[m.trainedArmy % kKinds];
  if (v.ui.trainingMenu && !v.ui.train[static_cast<int32_t>(kind)]) return TypePerso::Warrior;
  const bool forge = hasBuilding(v, kForge), sawMill = hasBuilding(v, kSawMill);
  if ((kind == TypePerso::Brut || kind == TypePerso::Gort) && !forge) return TypePerso::Warrior;
  if (kind == TypePerso::Archer && !sawMill) return TypePerso::Warrior;
  if (kind == TypePerso::Tank && !(forge && sawMill)) return TypePerso::Warrior;
  return kind;
}

// What the economy wants next: a building, a unit kind, or nothing.
struct Wish {
  int32_t building = 0;
  std::optional<TypePerso> unit;
};

Wish economyWish(const BotView& v, const PlanMemory& m, const PlanSettings& s) {
  Wish w;
  const int32_t room = v.populationCap - v.population - v.queued;
  int32_t peons = 0;
  for (const SeenUnit& u : v.own) peons += u.kind == TypePerso::Peon;
  if (room <= s.roomAhead && m.hutes < s.hutes && affords(v, kBuildingCost[kHute]) &&
      v.time - m.lastHute > kHuteEvery) {
    w.building = kHute;
    return w;
  }
  const bool canQueue = room > 0 && v.queued < s.queueLength;
  if (peons + v.queued < s.peons) {
    if (canQueue && affords(v, kUnitCost[0])) w.unit = TypePerso::Peon;
    return w;  // Peons first: the army waits for the economy
  }
  if (!m.sawMillOrdered && affords(v, kBuildingCost[kSawMill])) {
    w.building = kSawMill;
    return w;
  }
  if (m.sawMillOrdered && !m.forgeOrdered && m.trainedArmy >= 4 &&
      affords(v, kBuildingCost[kForge])) {
    w.building = kForge;
    return w;
  }
  if (canQueue) {
    const TypePerso kind = armyKind(v, m);
    if (affords(v, kUnitCost[static_cast<int32_t>(kind)])) w.unit = kind;
  }
  return w;
}

std::optional<BotAction> buildOrTrain(const BotView& v, PlanMemory& m, const PlanSettings& s) {
  const SeenInterface& ui = v.ui;
  const Wish w = economyWish(v, m, s);
  if (w.building != 0) {
    // The ghost appears where the camera looks: the camp first.
    if (!ui.buildMenu && flat(v.looking, v.home) > kCentred) return look(v, v.home);
    if (!ui.buildMenu) return ui.buildButton ? std::optional(press(*ui.buildButton)) : std::nullopt;
    if (!ui.build[w.building]) return std::nullopt;
    m.placeTry = 0;
    if (w.building == kHute) {
      m.lastHute = v.time;
      ++m.hutes;
    }
    if (w.building == kSawMill) m.sawMillOrdered = true;
    if (w.building == kForge) m.forgeOrdered = true;
    return press(*ui.build[w.building]);
  }
  if (w.unit) {
    if (!ui.trainingMenu)
      return ui.trainingButton ? std::optional(press(*ui.trainingButton)) : std::nullopt;
    const auto& button = ui.train[static_cast<int32_t>(*w.unit)];
    if (!button) return std::nullopt;
    if (*w.unit != TypePerso::Peon) ++m.trainedArmy;
    return press(*button);
  }
  return std::nullopt;
}

// Screen points over the map the ghost may try, nearest the camp first,
// clear of the camp's own ground.
std::vector<glm::vec2> placesInView(const BotView& v) {
  std::vector<std::pair<float, glm::vec2>> found;
  for (float y = 100; y < v.screen.y - 80; y += kGridStep)
    for (float x = 40; x < v.screen.x - 40; x += kGridStep)
      if (const auto ground = v.toGround({x, y}))
        if (flat(*ground, v.home) > kCampClear && v.toScreen(*ground))
          found.push_back({flat(*ground, v.home), {x, y}});
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<glm::vec2> out;
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace

glm::vec3 buildingSpot(int32_t index) {
  // Rings round the camp, away from its near side where units are delivered.
  const int32_t ring = index / 8;
  const float angle = static_cast<float>(index % 8) * 0.785398f + 0.3f * static_cast<float>(ring);
  const float radius = 22 + 9 * static_cast<float>(ring);
  return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

BotAction nextStep(const BotView& v, PlanMemory& m, const PlanSettings& s) {
  const SeenInterface& ui = v.ui;
  if (v.fin != 0) return {};
  if (ui.offerPanel && ui.closeOffer) return press(*ui.closeOffer);
  if (ui.pausePanel && ui.resume) return press(*ui.resume);
  if (ui.buildingPanel && ui.closePanel) return press(*ui.closePanel);
  if (ui.placing) {
    // The camera stays while the ghost follows the pointer (opening the build
    // menu far away brought it home): the spots in view are tried.
    // The ghost stands where the pointer was led last: green there, it is dropped.
    if (ui.ghostGreen && m.placeTry > 0) {
      BotAction a;
      a.kind = Act::Drop;
      a.target = m.lastPlace;
      return a;
    }
    BotAction a;
    a.kind = Act::Place;
    // The spots round the camp first, then anywhere the camera shows, nearest the camp first.
    for (int32_t tries = 0; tries < kSpots && m.placeTry < kSpots; ++tries) {
      const int32_t index = m.placeTry++;
      if (const auto spot = v.toScreen(v.home + buildingSpot(index))) {
        a.target = m.lastPlace = *spot;
        return a;
      }
    }
    const std::vector<glm::vec2> grid = placesInView(v);
    if (grid.empty()) return {};
    a.target = m.lastPlace = grid[static_cast<size_t>(m.placeTry++ - kSpots) % grid.size()];
    return a;
  }
  // An open menu is for the economy; the map waits until it is closed again.
  if (ui.trainingMenu || ui.buildMenu) {
    if (auto a = buildOrTrain(v, m, s)) return *a;
    if (ui.trainingMenu && ui.trainingButton) return press(*ui.trainingButton);
    if (ui.buildMenu && ui.buildButton) return press(*ui.buildButton);
  }
  // The wheel works on the map only: with no menu open.
  if (v.cameraHeight > 0 && v.cameraHeight < kWatchHeight - kNotchRise) {
    BotAction a;
    a.kind = Act::Zoom;
    a.count = static_cast<int32_t>(std::ceil((kWatchHeight - v.cameraHeight) / kNotchRise));
    return a;
  }
  if (auto a = defend(v, m, s)) return *a;
  if (auto a = putPeonsToWork(v, m, s)) return *a;
  if (auto a = enlist(v, m)) return *a;
  if (auto a = buildOrTrain(v, m, s)) return *a;
  if (auto a = attack(v, m, s)) return *a;
  return {};
}

}  // namespace bot
