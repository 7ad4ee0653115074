// Level 1's tutorial as the bot plays it: for each step and what shows, the
// gesture the instruction asks for, on a plain top-down view (one pixel a world unit).
#include <gtest/gtest.h>

#include <functional>

#include "game/bot/TutorialPlay.h"

namespace {

using bot::Act;
using bot::BotView;
using bot::SeenUnit;

constexpr glm::vec3 kHome(400, 0, 250);
// The mine lies 60 to the left of the camp and the enemy's camp, at x 700, to the right, so a
// gesture led the wrong way shows in its x alone.
constexpr glm::vec3 kMine(340, 0, 250);
constexpr eng::UiRect kTrainButton{{666, 4}, {726, 64}};
constexpr eng::UiRect kBuildButton{{734, 4}, {794, 64}};
constexpr eng::UiRect kPeonButton{{40, 90}, {88, 130}};
constexpr eng::UiRect kHuteButton{{88, 90}, {136, 130}};
constexpr eng::UiRect kSawMillButton{{136, 90}, {184, 130}};
constexpr eng::UiRect kConfirm{{334, 390}, {466, 440}};

// Height is left out here, unlike in the view's toScreen: this gives the point where a unit or
// building touches the ground.
glm::vec2 onScreen(glm::vec3 p) {
  return {p.x, p.z - kHome.z + 245};
}

// The camera looks straight down at the camp; one Peon stands by the headquarters.
BotView viewAtStep(int32_t step) {
  BotView v;
  v.time = 30;
  v.tutorial = step;
  v.home = kHome;
  v.enemyCamp = glm::vec3(700, 0, 250);
  v.looking = kHome;
  v.gold = 375;
  v.wood = 50;
  v.mines = {kMine};
  v.trees = {{430, 0, 300}};
  v.ui.trainingButton = kTrainButton;
  v.ui.buildButton = kBuildButton;
  v.toScreen = [](glm::vec3 p) -> std::optional<glm::vec2> {
    // Height adds to the row, so a point up on a body shows above its feet. The expected taps
    // follow from this: the Peon's feet are at (390, 245) and it is tapped at 246.5, which is 1.5
    // up; the mine and the tree are tapped 2 up, on rows 247 and 297.
    const glm::vec2 s(p.x, p.z - kHome.z + 245 + p.y);
    if (s.x < 12 || s.x > 788 || s.y < 70 || s.y > 420) return std::nullopt;
    return s;
  };
  // These bounds must stay equal to those of toScreen, or a point could have a screen position and
  // yet not count as on the map.
  v.onMap = [](glm::vec2 s) { return s.x >= 12 && s.x <= 788 && s.y >= 70 && s.y <= 420; };
  v.ownBuildings.push_back({-1, kHome, onScreen(kHome)});
  SeenUnit peon;
  peon.position = kHome + glm::vec3(-10, 0, 0);
  peon.screen = onScreen(peon.position);
  v.own.push_back(peon);
  return v;
}

// The Warriors stand at x 370, 373 and 376 on row 215, left of and below the Peon at (390, 245),
// so one rectangle can take them all without it.
void addWarriors(BotView& v) {
  for (int i = 0; i < 3; ++i) {
    SeenUnit w;
    w.kind = TypePerso::Warrior;
    w.position = kHome + glm::vec3(-30 + 3 * i, 0, -30);
    w.screen = onScreen(w.position);
    v.own.push_back(w);
  }
}

TEST(BotTutorial, EachStepGetsTheGestureItsInstructionAsksFor) {
  struct Case {
    const char* what;
    int32_t step;
    std::function<void(BotView&)> set;
    std::optional<Act> act;  // nothing: the plan plays
    // The check also receives the plan's memory, because some steps must leave a note there for
    // the plan that takes over after the tutorial's gesture.
    std::function<void(const bot::BotAction&, const bot::PlanMemory&)> check;
  };
  const auto pressed = [](eng::UiRect r) {
    return [r](const bot::BotAction& a, const bot::PlanMemory&) { EXPECT_EQ(a.button, r); };
  };
  const auto at = [](glm::vec2 p) {
    return [p](const bot::BotAction& a, const bot::PlanMemory&) { EXPECT_EQ(a.target, p); };
  };
  const auto none = [](BotView&) {};
  const Case cases[] = {
      {"outside the tutorial the plan plays", -1, none, std::nullopt, nullptr},
      {"the last step saves by itself", 13, none, std::nullopt, nullptr},
      {"a panel covers the map: the plan closes it", 1,
       [](BotView& v) { v.ui.buildingPanel = true; }, std::nullopt, nullptr},
      {"0 Create a Peon: the training menu opens", 0, none, Act::Press, pressed(kTrainButton)},
      {"0 Create a Peon: its button in the open menu", 0,
       [](BotView& v) {
         v.ui.trainingMenu = true;
         v.ui.train[0] = kPeonButton;
       },
       Act::Press, pressed(kPeonButton)},
      {"1 with the training menu still open: it is closed first", 1,
       [](BotView& v) { v.ui.trainingMenu = true; }, Act::Press, pressed(kTrainButton)},
      {"1 Tap on the Peon: a tap on its body", 1, none, Act::Tap, at({390, 246.5f})},
      {"2 a destination: a double tap on open ground toward the mine, clear of the camp", 2,
       [](BotView& v) { v.own[0].selected = true; }, Act::DoubleTap,
       [](const bot::BotAction& a, const bot::PlanMemory&) {
         // The tap has to fall between the mine at 340 and the Peon at 390, which also keeps it
         // off the headquarters at 400.
         EXPECT_LT(a.target.x, 390);
         EXPECT_GT(a.target.x, kMine.x);
         EXPECT_GE(std::abs(a.target.x - kHome.x), 10);
       }},
      {"3 Find a gold mine: a double tap on the mine", 3,
       [](BotView& v) { v.own[0].selected = true; }, Act::DoubleTap, at({340, 247})},
      {"3 with the Peon unselected: a tap on it first", 3, none, Act::Tap, nullptr},
      {"5 the new Peon idle: a tap selects it", 5, [](BotView& v) { v.own[0].idle = true; },
       Act::Tap, at({390, 246.5f})},
      {"5 the new Peon selected: a double tap on the tree nearest it", 5,
       [](BotView& v) {
         v.own[0].idle = true;
         v.own[0].selected = true;
       },
       Act::DoubleTap, at({430, 297})},
      {"6 the Warriors not shown yet: wait", 6, none, Act::Wait, nullptr},
      {"8 a destination for the Warriors: a double tap toward the enemy", 8, addWarriors,
       Act::DoubleTap,
       [](const bot::BotAction& a, const bot::PlanMemory&) {
         // The middle Warrior stands at x 373 and the enemy is to the right, so the target must
         // lie beyond it, close to their own row of 215.
         EXPECT_GT(a.target.x, 373);
         EXPECT_NEAR(a.target.y, 217, 2);
       }},
      {"9 Build a new Hute: the construction menu opens", 9, none, Act::Press,
       pressed(kBuildButton)},
      {"9 Build a new Hute: its button, and the plan knows of it", 9,
       [](BotView& v) {
         v.ui.buildMenu = true;
         v.ui.build[1] = kHuteButton;
       },
       Act::Press,
       [](const bot::BotAction& a, const bot::PlanMemory& plan) {
         EXPECT_EQ(a.button, kHuteButton);
         // The value is the view's time, 30: the order is noted with the moment it was given.
         EXPECT_EQ(plan.lastHute, 30);
       }},
      {"10 Confirm, with the mouse: the pointer leads the ghost first", 10,
       [](BotView& v) { v.ui.placing = true; }, Act::Place, nullptr},
      {"10 Confirm, on a touch screen: a tap takes the ghost first", 10,
       [](BotView& v) {
         v.ui.placing = true;
         // The confirm button is the one difference from the mouse case above, and it alone turns
         // Place into Tap.
         v.ui.confirm = kConfirm;
       },
       Act::Tap, nullptr},
      {"11 a SawMill, short of wood: the plan gathers meanwhile", 11,
       [](BotView& v) { v.wood = 0; }, std::nullopt, nullptr},
      {"11 a SawMill: its button, and the plan will not order another", 11,
       [](BotView& v) {
         v.gold = 300;
         v.ui.buildMenu = true;
         v.ui.build[2] = kSawMillButton;
       },
       Act::Press,
       [](const bot::BotAction& a, const bot::PlanMemory& plan) {
         EXPECT_EQ(a.button, kSawMillButton);
         EXPECT_TRUE(plan.sawMillOrdered);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BotView v = viewAtStep(c.step);
    c.set(v);
    bot::TutorialMemory m;
    bot::PlanMemory plan;
    const std::optional<bot::BotAction> a = bot::tutorialStep(v, m, plan);
    // A mismatch ends the whole table, since the lines below read the action. When both sides are
    // empty the case is complete.
    ASSERT_EQ(a.has_value(), c.act.has_value());
    if (!a) continue;
    EXPECT_EQ(a->kind, *c.act);
    if (c.check && a->kind == *c.act) c.check(*a, plan);
  }
}

TEST(BotTutorial, TheHeldTouchDrawsTheRectangleRoundTheWarriorsAndNoPeon) {
  BotView v = viewAtStep(6);
  addWarriors(v);
  bot::TutorialMemory m;
  bot::PlanMemory plan;
  const auto a = bot::tutorialStep(v, m, plan);
  ASSERT_TRUE(a);
  ASSERT_EQ(a->kind, Act::HoldAndDrag);
  // Pressed above and left of them, dragged below and right.
  for (const SeenUnit& u : v.own) {
    // The first corner is the upper left and the second the lower right, y growing upward. Testing
    // each unit checks both sides at once: the Warriors must be in and the Peon out.
    const bool inside = u.screen->x > a->from.x && u.screen->x < a->to.x &&
                        u.screen->y < a->from.y && u.screen->y > a->to.y;
    EXPECT_EQ(inside, u.kind == TypePerso::Warrior) << u.screen->x << " " << u.screen->y;
  }
}

TEST(BotTutorial, AnOrderToTheMineIsLeftToPlayOutAndAGhostIsConfirmedWhereItWasLed) {
  BotView v = viewAtStep(3);
  v.own[0].selected = true;
  bot::TutorialMemory m;
  bot::PlanMemory plan;
  ASSERT_EQ(bot::tutorialStep(v, m, plan)->kind, Act::DoubleTap);
  // One second after the order the bot still waits; 11 seconds after it, with the Peon showing no
  // change, it orders again. The calls have to share the same memories, as the view alone does not
  // tell that an order was given.
  v.time += 1;
  EXPECT_EQ(bot::tutorialStep(v, m, plan)->kind, Act::Wait);  // the Peon walks there
  v.time += 10;
  EXPECT_EQ(bot::tutorialStep(v, m, plan)->kind, Act::DoubleTap);  // no sign of it: again

  // Touch: a tap leads the ghost, then the confirm button places it.
  v = viewAtStep(10);
  // The view does not change between the two taps that follow, so only what the first call
  // remembered can send the second to the button's centre, (400, 415).
  v.ui.placing = true;
  v.ui.confirm = kConfirm;
  const auto led = bot::tutorialStep(v, m, plan);
  ASSERT_EQ(led->kind, Act::Tap);
  const auto confirmed = bot::tutorialStep(v, m, plan);
  ASSERT_EQ(confirmed->kind, Act::Tap);
  EXPECT_EQ(confirmed->target, kConfirm.center());

  // Mouse: the pointer leads it, and a click drops it where it shows green.
  v.ui.confirm.reset();
  const auto pointed = bot::tutorialStep(v, m, plan);
  ASSERT_EQ(pointed->kind, Act::Place);
  // Green is reported for the spot the ghost was just led to, so the drop must reuse that very
  // point.
  v.ui.ghostGreen = true;
  const auto dropped = bot::tutorialStep(v, m, plan);
  ASSERT_EQ(dropped->kind, Act::Drop);
  EXPECT_EQ(dropped->target, pointed->target);
}

}  // namespace
