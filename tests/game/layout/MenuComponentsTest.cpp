// The small components of the menus: the green pulse, the two exclusive
// menus, the figure that runs across the menu scene and the localised labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/MeshFilter.h"
#include "engine/core/Object.h"
#include "engine/core/Primitives.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/nav/Navigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/layout/ChangeColor.h"
#include "game/layout/CourirMenu.h"
#include "game/layout/GestionMenu.h"
#include "game/layout/LocalizedText.h"
#include "game/match/MatchState.h"
#include "tests/support/Harness.h"

namespace {

TEST(ChangeColorSwing, ClimbsPastTheTopThenSwingsBetweenTheBoundsInGreen) {
  eng::test::Harness h;
  eng::Object& o = h.world().create("Pulse");
  eng::Image& img = o.add<eng::Image>();
  ChangeColor& c = o.add<ChangeColor>();
  float low = 1, high = 0;
  int framesToTop = 0;
  for (int frame = 1; frame <= 200; ++frame) {
    h.step();
    EXPECT_EQ(img.color, glm::vec4(0, c.value, 0, 1));
    if (frame == 1) {
      EXPECT_NEAR(c.value, 0.05f, 1e-6f) << "from 0 it climbs at once";
    }
    // The first climb starts below the lower bound, so it is left out of the range: low and high
    // are collected only after the frame that passes maxValue.
    if (framesToTop == 0) {
      if (c.value > c.maxValue) framesToTop = frame;
      continue;
    }
    low = std::min(low, c.value);
    high = std::max(high, c.value);
  }
  // Fourteen steps of 0.05 add up to a hair above 0.7 in floats.
  EXPECT_GE(framesToTop, 14);
  EXPECT_LE(framesToTop, 15);
  // The swing turns only after a bound is passed, so it may run one step of 0.05 too far: up to
  // 0.75 and down to 0.15. The 1e-4 allows for float error.
  EXPECT_GE(high, 0.7f - 1e-4f);
  EXPECT_LE(high, 0.75f + 1e-4f);
  EXPECT_GE(low, 0.15f - 1e-4f);
  EXPECT_LE(low, 0.2f + 1e-4f);
  EXPECT_NE(c.sens, 0);
}

class MenuPair : public ::testing::Test {
 protected:
  // No frame runs here, so a test can still set the flags that the menus follow at their start.
  void SetUp() override {
    orc_ = &h_.world().create("MenuOrc");
    construction_ = &h_.world().create("MenuConstruction");
    menus_ = &h_.world().create("Menus").add<GestionMenu>();
    menus_->menuOrc = orc_;
    menus_->menuConstruction = construction_;
  }
  eng::test::Harness h_;
  eng::Object* orc_ = nullptr;
  eng::Object* construction_ = nullptr;
  GestionMenu* menus_ = nullptr;
};

TEST_F(MenuPair, AtStartEachMenuShowsByItsFlag) {
  menus_->menuOrcActif = false;
  menus_->menuConstructionActif = true;
  h_.step();
  EXPECT_FALSE(orc_->activeSelf());
  EXPECT_TRUE(construction_->activeSelf());
}

TEST_F(MenuPair, OpeningOneClosesTheOtherAndTheMatchFlagsStayAlone) {
  h_.step();
  // The rows build on each other: opening the second menu closes the first, pressing its button
  // again leaves both closed, and the last row closes the first menu the same way.
  struct Press {
    bool orc;  // the first menu's button, else the second's
    bool orcOpen, constructionOpen;
  } presses[] = {{true, true, false},  {false, false, true}, {false, false, false},
                 {false, false, true}, {true, true, false},  {true, false, false}};
  for (const Press& p : presses) {
    if (p.orc)
      menus_->inverserMenuOrc();
    else
      menus_->inverserMenuConstruction();
    EXPECT_EQ(menus_->menuOrcActif, p.orcOpen);
    EXPECT_EQ(menus_->menuConstructionActif, p.constructionOpen);
    EXPECT_EQ(orc_->activeSelf(), p.orcOpen);
    EXPECT_EQ(construction_->activeSelf(), p.constructionOpen);
  }
  // MatchState has two flags of the same names, separate from the component's own.
  EXPECT_FALSE(MatchState::menuOrcActif);
  EXPECT_FALSE(MatchState::menuConstructionActif);
}

// A figure on flat ground that covers the goal and the three starts.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the draws repeat, which the test of the three starts relies on.
    eng::Random::setRunSeed(20261231);
    eng::Object& ground = h_.world().create("Ground");
    ground.transform().setPosition({20, 0, 40});
    ground.add<eng::MeshFilter>().mesh = eng::primitives::plane(200, 20);
    ground.add<eng::NavMeshWalkable>();
    // The mesh is built from the walkable ground, so this comes after the ground and before any
    // agent.
    eng::Navigation::of(h_.world()).rebuild();
  }
  CourirMenu& figure(glm::vec3 at) {
    eng::Object& o = h_.world().create("Runner");
    o.transform().setPosition(at);
    agent_ = &o.add<eng::NavMeshAgent>();
    return o.add<CourirMenu>();
  }
  // Leaves out the height, because the starts have y 1, 5 and 1 while the ground lies at 0: a
  // figure on the ground right below {69, 5, 61} counts as distance 0.
  static float flat(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
  }

  eng::test::Harness h_{50};
  eng::NavMeshAgent* agent_ = nullptr;
};

TEST_F(Runner, ItRunsToTheGoalAndDoesNotJumpOnTheWay) {
  CourirMenu& c = figure({40, 0, 30});
  h_.step();
  EXPECT_EQ(c.pos, glm::vec3(-30, 0, 24));
  EXPECT_LT(flat(agent_->destination(), c.pos), 0.5f);
  const glm::vec3 before = c.transform().position();
  h_.runSeconds(3);
  const glm::vec3 after = c.transform().position();
  EXPECT_LT(flat(after, c.pos), flat(before, c.pos)) << "it walks toward the goal";
  EXPECT_GT(flat(after, before), 1.0f);
  // The most it can walk in three seconds, plus half a unit of slack.
  EXPECT_LT(flat(after, before), 3 * agent_->speed + 0.5f) << "no jump";
}

TEST_F(Runner, AtTheGoalItStartsAgainFromTheStartItsDrawPicks) {
  CourirMenu& c = figure({-29, 0, 24});
  h_.step();
  // Built from the figure's own id, this generator gives the test the same numbers the figure will
  // draw. That holds only while the figure makes one draw for each jump; an extra one would shift
  // all the rest.
  eng::Random draws = eng::Random::forOwner(static_cast<uint64_t>(c.instanceId()));
  const glm::vec3 starts[] = {{44, 1, 23}, {69, 5, 61}, {69, 1, 37}};
  std::set<int> seen;
  for (int jump = 0; jump < 12; ++jump) {
    c.transform().setPosition({-29, 0, 24});  // back at the goal
    h_.step();
    const float elapsed = c.dt;
    // Runs on only until dt comes to one second, when the jump is due: a dt of 0.02 leaves 0.98 s,
    // or 49 frames. Stopping there also catches the figure before it walks far from its start.
    h_.runSeconds(1.0 - elapsed);
    const int32_t r = draws.range_inclusive(0, 149);
    EXPECT_EQ(c.random, r);
    // The 150 possible draws split evenly: 0 to 49 give the first start, 50 to 99 the second and
    // 100 to 149 the third.
    const int start = r < 50 ? 0 : r < 100 ? 1 : 2;
    seen.insert(start);
    EXPECT_LT(flat(c.transform().position(), starts[start]), 1.0f) << "draw " << r;
    EXPECT_LT(flat(agent_->destination(), c.pos), 0.5f) << "sent to the goal again";
    EXPECT_TRUE(agent_->enabled());
  }
  // Twelve draws need not hit all three starts, so this can fail after a change of seed.
  EXPECT_EQ(seen.size(), 3u) << "the seed reaches all three starts";
}

TEST(LocalizedLabel, EachLanguageWithEnglishForAnEmptyEntryOrAnUnknownLanguage) {
  LocalizedText l;
  l.english = "PLAY";
  l.french = "JOUER";
  l.spanish = "";
  l.russian = "ИГРАТЬ";
  // Code 2 is Russian and 3 is Spanish, while 7 and -2 belong to no language and show the English
  // text.
  struct Case {
    int32_t langue;
    const char* shows;
  } cases[] = {{0, "PLAY"}, {1, "JOUER"}, {2, "ИГРАТЬ"}, {3, "PLAY"}, {7, "PLAY"}, {-2, "PLAY"}};
  for (const Case& c : cases) EXPECT_EQ(l.textFor(c.langue), c.shows) << c.langue;
}

TEST(LocalizedLabel, TheTextFollowsTheLanguageWhileTheSceneRuns) {
  MatchState::langue = 1;
  eng::test::Harness h;
  eng::Object& o = h.world().create("Label");
  eng::Text& t = o.add<eng::Text>();
  t.text = "-";
  LocalizedText& l = o.add<LocalizedText>();
  l.english = "VILLAGE";
  l.french = "VILLAGE FR";
  l.spanish = "ALDEA";
  l.russian = "ДЕРЕВНЯ";
  h.step();
  EXPECT_EQ(t.text, "VILLAGE FR");
  // 9 and 0 both show the English text. The run ends on 0, so the language is settled when the
  // text is typed over below.
  for (auto [langue, shows] : {std::pair{3, "ALDEA"}, std::pair{2, "ДЕРЕВНЯ"},
                               std::pair{9, "VILLAGE"}, std::pair{0, "VILLAGE"}}) {
    MatchState::langue = langue;
    h.step();
    EXPECT_EQ(t.text, shows) << langue;
  }
  t.text = "typed over";
  h.step();
  EXPECT_EQ(t.text, "typed over") << "written only when the language changes";
}

}  // namespace
