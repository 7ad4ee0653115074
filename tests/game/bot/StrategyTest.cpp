// The bot's plan, step by step, from seen states: a table of what a player
// would do next, on a plain top-down view (one pixel a world unit).
#include <gtest/gtest.h>

#include "game/bot/Strategy.h"

namespace {

using bot::Act;
using bot::BotView;
using bot::SeenUnit;

// With the view centred here a world point shows at its own x and at z - 5, since z 250 lands on
// row 245. The mine at (380, 0, 260) is therefore expected at (380, 255).
constexpr glm::vec3 kHome(400, 0, 250);
constexpr eng::UiRect kTrainButton{{666, 4}, {726, 64}};
constexpr eng::UiRect kBuildButton{{734, 4}, {794, 64}};
constexpr eng::UiRect kPeonButton{{40, 90}, {88, 130}};
constexpr eng::UiRect kHuteButton{{88, 90}, {136, 130}};
constexpr eng::UiRect kClose{{500, 300}, {540, 340}};

// The camera looks straight down at `centre`: a world point shows at its x and z.
BotView viewAt(glm::vec3 centre) {
  // The defaults describe a camp with nothing urgent: 450 gold, 6 of 15 places taken, the camera
  // at 80 and four working Peons. A case changes just the facts that should turn the plan, so
  // altering a default can shift the outcome of cases that rely on it.
  BotView v;
  v.time = 30;
  v.home = kHome;
  v.enemyCamp = glm::vec3(100, 0, 600);
  v.looking = centre;
  v.cameraHeight = 80;
  v.gold = 450;
  v.wood = 50;
  v.population = 6;
  v.populationCap = 15;
  v.mines = {{380, 0, 260}};
  v.trees = {{430, 0, 270}};
  v.ui.trainingButton = kTrainButton;
  v.ui.buildButton = kBuildButton;
  // The centre is copied, as the function outlives this call. Points outside x 12 to 788 or y 70
  // to 420 get no screen position, which keeps the row of the two menu buttons, at y 4 to 64, off
  // the map.
  v.toScreen = [centre](glm::vec3 p) -> std::optional<glm::vec2> {
    const glm::vec2 s(p.x - centre.x + 400, p.z - centre.z + 245);
    if (s.x < 12 || s.x > 788 || s.y < 70 || s.y > 420) return std::nullopt;
    return s;
  };
  v.toGround = [centre](glm::vec2 s) -> std::optional<glm::vec3> {
    return glm::vec3(s.x - 400 + centre.x, 0, s.y - 245 + centre.z);
  };
  // The Peons stand at x 390, 396, 402 and 408, on row 250 in the camp's view. Their screen
  // position is computed once, so a case that moves one must update it too.
  for (int i = 0; i < 4; ++i) {
    SeenUnit peon;
    peon.position = kHome + glm::vec3(-10 + 6 * i, 0, 5);
    peon.screen = v.toScreen(peon.position);
    v.own.push_back(peon);
  }
  return v;
}

TEST(BotPlan, EachSeenStateLeadsToThePlayersNextStep) {
  // The set function edits the default view and the empty memory. A null check leaves only the
  // kind of the gesture to be compared.
  struct Case {
    const char* what;
    std::function<void(BotView&, bot::PlanMemory&)> set;
    Act act;
    std::function<void(const bot::BotAction&)> check;
  };
  const auto pressed = [](eng::UiRect r) {
    return [r](const bot::BotAction& a) { EXPECT_EQ(a.button, r); };
  };
  const Case cases[] = {
      {"the match is decided", [](BotView& v, auto&) { v.fin = 1; }, Act::Wait, nullptr},
      {"the video offer covers the map",
       [](BotView& v, auto&) {
         v.ui.offerPanel = true;
         v.ui.closeOffer = kClose;
       },
       Act::Press, pressed(kClose)},
      {"every Peon works: the training menu opens for another", [](BotView&, auto&) {}, Act::Press,
       pressed(kTrainButton)},
      {"the training menu is open: a Peon is ordered",
       [](BotView& v, auto&) {
         v.ui.trainingMenu = true;
         v.ui.train[0] = kPeonButton;
       },
       Act::Press, pressed(kPeonButton)},
      {"too little gold for a Peon with the menu open: it is closed",
       [](BotView& v, auto&) {
         v.gold = 50;
         v.ui.trainingMenu = true;
         v.ui.train[0] = kPeonButton;
       },
       Act::Press, pressed(kTrainButton)},
      {"an idle Peon goes to the mine, in a rectangle of its own",
       [](BotView& v, auto&) { v.own[0].idle = true; }, Act::SelectArea,
       [](const bot::BotAction& a) {
         // One gesture both selects and orders: the target is the mine, while the rectangle runs
         // from above and left of the Peon at (390, 250) to below and right of it, y growing
         // upward.
         EXPECT_EQ(a.target, glm::vec2(380, 255));  // the mine
         EXPECT_LT(a.from.x, 390);
         EXPECT_GT(a.to.x, 390);
         EXPECT_GT(a.from.y, 250);
         EXPECT_LT(a.to.y, 250);
       }},
      {"an idle Peon out of view: the camera goes there first",
       [](BotView& v, auto&) {
         v.own[0].idle = true;
         v.own[0].position = kHome + glm::vec3(0, 0, 400);
         // At z 650 the Peon would fall on row 645, beyond the limit of 420. The screen position
         // stored by viewAt still says it is in view, so it is cleared by hand.
         v.own[0].screen.reset();
       },
       Act::Look, nullptr},
      {"room runs short: the build menu opens for a Hute",
       [](BotView& v, auto&) { v.population = 13; }, Act::Press, pressed(kBuildButton)},
      {"the build menu is open: the Hute",
       [](BotView& v, auto&) {
         v.population = 13;
         v.ui.buildMenu = true;
         v.ui.build[1] = kHuteButton;
       },
       Act::Press, pressed(kHuteButton)},
      {"the ghost was led to a spot and shows green there: it is dropped",
       [](BotView& v, bot::PlanMemory& m) {
         v.ui.placing = true;
         v.ui.ghostGreen = true;
         // The memory stands for an earlier step: one spot was tried, and lastPlace is where the
         // ghost was led. The drop goes to that remembered screen point, not to a newly chosen
         // one.
         m.placeTry = 1;
         m.lastPlace = {310, 200};
       },
       Act::Drop, [](const bot::BotAction& a) { EXPECT_EQ(a.target, glm::vec2(310, 200)); }},
      {"a red ghost tries the first spot round the camp",
       [](BotView& v, auto&) { v.ui.placing = true; }, Act::Place,
       [](const bot::BotAction& a) {
         const glm::vec3 spot = kHome + bot::buildingSpot(0);
         EXPECT_EQ(a.target, glm::vec2(spot.x, spot.z + 245 - kHome.z));
       }},
      {"placing with the camera away (the camera stays while placing): a place in view",
       [](BotView& v, auto&) {
         // The view is replaced before placing is set, or the flag would be lost. Centred on x
         // 900, it puts the camp at screen x -100, off to the left.
         v = viewAt(kHome + glm::vec3(500, 0, 0));
         v.ui.placing = true;
       },
       Act::Place,
       [](const bot::BotAction& a) {
         // The nearest place to the camp the camera shows: at its left edge.
         EXPECT_EQ(a.target.x, 40);
       }},
      {"a Peon far out of view: the camera jumps there through the minimap",
       [](BotView& v, auto&) {
         v = viewAt(kHome + glm::vec3(400, 0, 0));
         v.own[0].idle = true;
         // No other view in this file has a minimap, and the out-of-view case above expects Look
         // without one. The target is halfway between the Peon at (390, 255) and the mine at (380,
         // 260): (385, 257.5), divided by 10.
         v.toMinimap = [](glm::vec3 p) { return std::optional(glm::vec2(p.x / 10, p.z / 10)); };
       },
       Act::Glance, [](const bot::BotAction& a) { EXPECT_EQ(a.target, glm::vec2(38.5f, 25.75f)); }},
      {"a selected Peon without work and its mine in view: the order alone",
       [](BotView& v, auto&) {
         v.own[0].idle = true;
         v.own[0].selected = true;
       },
       Act::Order, [](const bot::BotAction& a) { EXPECT_EQ(a.target, glm::vec2(380, 255)); }},
      {"the camera sits low: the wheel raises it", [](BotView& v, auto&) { v.cameraHeight = 50; },
       Act::Zoom, [](const bot::BotAction& a) { EXPECT_EQ(a.count, 4); }},
      {"an enemy at the camp: the army's group is called on it",
       [](BotView& v, bot::PlanMemory& m) {
         // One entry is enough for a group to recall. Gold stays at 450, so the threat has to win
         // over opening the training menu.
         m.enlisted.push_back(kHome);
         SeenUnit foe;
         foe.kind = TypePerso::Warrior;
         foe.position = kHome + glm::vec3(20, 0, 10);
         v.enemies.push_back(foe);
       },
       Act::Recall, [](const bot::BotAction& a) { EXPECT_EQ(a.target, glm::vec2(420, 255)); }},
      {"a new Warrior idle at the camp joins the group",
       [](BotView& v, auto&) {
         v.gold = 0;
         SeenUnit w;
         w.kind = TypePerso::Warrior;
         w.idle = true;
         w.position = kHome + glm::vec3(0, 0, -30);
         w.screen = v.toScreen(w.position);
         v.own.push_back(w);
       },
       Act::Enlist, nullptr},
  };
  // A fresh view and memory for each case keep the table free of any order. Details are checked
  // only when the kind is right, as they mean nothing for another gesture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BotView v = viewAt(kHome);
    bot::PlanMemory m;
    c.set(v, m);
    const bot::BotAction a = bot::nextStep(v, m);
    EXPECT_EQ(a.kind, c.act);
    if (c.check && a.kind == c.act) c.check(a);
  }
}

TEST(BotPlan, AStrongArmyGathersBeforeTheEnemyCampThenFightsWhatItSees) {
  bot::PlanSettings s;
  s.attackArmy = 3;
  BotView v = viewAt(kHome);
  v.gold = 0;
  for (int i = 0; i < 3; ++i) {
    SeenUnit w;
    w.kind = TypePerso::Archer;
    w.position = kHome + glm::vec3(3 * i, 0, -20);
    v.own.push_back(w);
  }
  bot::PlanMemory m;
  m.enlisted.push_back(kHome);
  const glm::vec3 camp = *v.enemyCamp;
  const glm::vec3 stage = camp + glm::normalize(kHome - camp) * s.stageDistance;

  // The camera goes to the gathering place, then the group is called there.
  bot::BotAction a = bot::nextStep(v, m, s);
  ASSERT_EQ(a.kind, Act::Look);
  EXPECT_EQ(a.point, stage);
  // The camera is now where Look asked for. The lambda copies the units out of the old view before
  // the assignment replaces it, and m is kept because the plan must go on from its own state.
  v = [&] {
    BotView at = viewAt(stage);
    at.gold = 0;
    at.own = v.own;
    return at;
  }();
  a = bot::nextStep(v, m, s);
  ASSERT_EQ(a.kind, Act::Recall);
  EXPECT_EQ(a.target, glm::vec2(400, 245));  // the stage, at the centre
  EXPECT_EQ(m.attack, bot::Assault::Gather);

  // Gathered there, the army is sent at the nearest enemy it sees.
  for (SeenUnit& u : v.own)
    if (u.kind != TypePerso::Peon) u.position = stage;
  bot::SeenBuilding tower;
  tower.kind = 3;
  tower.position = stage + glm::vec3(-6, 0, 8);
  v.enemyBuildings.push_back(tower);
  // Both views start at time 30, so without this the second call would come at the same instant as
  // the first.
  v.time += s.orderEvery;
  a = bot::nextStep(v, m, s);
  ASSERT_EQ(a.kind, Act::Recall);
  EXPECT_EQ(m.attack, bot::Assault::Fight);
  EXPECT_EQ(a.target, glm::vec2(394, 253));
}

TEST(BotPlan, AtAnEnemyCampWhereNothingShowsTheArmySearchesRoundItSpotBySpot) {
  bot::PlanSettings s;
  s.attackArmy = 1;
  const glm::vec3 camp(100, 0, 600);
  BotView v = viewAt(camp);
  v.gold = 0;
  v.own.clear();
  SeenUnit w;
  w.kind = TypePerso::Warrior;
  w.position = camp;
  v.own.push_back(w);
  bot::PlanMemory m;
  m.enlisted.push_back(kHome);
  // Starting in Fight skips the gathering that the previous test goes through.
  m.attack = bot::Assault::Fight;

  // At the camp itself the search goes 30 to its east; reached there, on round it.
  bot::BotAction a = bot::nextStep(v, m, s);
  ASSERT_EQ(a.kind, Act::Recall);
  EXPECT_EQ(a.target, glm::vec2(430, 245));
  // Reaching the first spot lets the search move on. The next lies an eighth of a turn further on
  // the same circle of radius 30: 30 x 0.7071 = 21.2 in both x and z, so (421.2, 266.2).
  v.own[0].position = camp + glm::vec3(30, 0, 0);
  v.time += s.orderEvery;
  a = bot::nextStep(v, m, s);
  ASSERT_EQ(a.kind, Act::Recall);
  EXPECT_EQ(m.searched, 2);
  EXPECT_NEAR(a.target.x, 400 + 30 * 0.7071f, 0.01f);
  EXPECT_NEAR(a.target.y, 245 + 30 * 0.7071f, 0.01f);
}

}  // namespace
