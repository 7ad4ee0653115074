// What the bot sees of a campaign map as it ships, and that its pan and
// zoom gestures move the camera as a player's do.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "game/bot/BotGestures.h"
#include "game/bot/ButtonRects.h"
#include "game/bot/Perception.h"
#include "game/bot/ScreenProjection.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace {

float flat(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class BotOnNiveau2 : public ::testing::Test {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 2;
    h.load("Niveau2");
    h.runSeconds(1.0);
  }
  eng::test::Harness h{60};
};

TEST_F(BotOnNiveau2, SeesTheCampItsUnitsTheMineAndTheButtonsWhereThePlayerDoes) {
  const bot::BotView v = bot::perceive(h.world());
  EXPECT_EQ(v.fin, 0);
  EXPECT_EQ(v.tutorial, -1);  // no lesson past level 1
  EXPECT_EQ(v.gold, GestionJeu::ressourceOR);
  EXPECT_NEAR(v.home.x, 626, 0.5f);  // the headquarters
  EXPECT_NEAR(v.home.z, 285, 0.5f);
  ASSERT_TRUE(v.enemyCamp.has_value());
  EXPECT_NEAR(v.enemyCamp->x, 362, 0.5f);
  EXPECT_EQ(v.own.size(), 6u);  // four Peons and two Warriors
  for (const bot::SeenUnit& u : v.own) EXPECT_TRUE(u.screen.has_value()) << int(u.kind);
  // The enemy's camp lies under the fog, far from the player's.
  EXPECT_TRUE(v.enemies.empty());
  EXPECT_TRUE(v.enemyBuildings.empty());
  EXPECT_EQ(v.mines.size(), 3u);  // the minimap shows every mine
  // Only the trees of the camp's wood show at the start: the others lie under the fog.
  EXPECT_GT(v.trees.size(), 0u);
  for (const glm::vec3& t : v.trees) EXPECT_LT(flat(t, v.home), 90) << t.x << ", " << t.z;
  EXPECT_LT(flat(v.looking, v.home), 15);

  // The two menu buttons at the bottom right, and none of their menus' buttons while closed.
  ASSERT_TRUE(v.ui.trainingButton && v.ui.buildButton);
  EXPECT_TRUE(v.ui.trainingButton->contains({696, 34}));
  EXPECT_TRUE(v.ui.buildButton->contains({764, 34}));
  EXPECT_FALSE(v.ui.trainingMenu);
  EXPECT_FALSE(v.ui.train[0].has_value());
  EXPECT_FALSE(v.ui.build[1].has_value());

  // Open, the training menu shows the Peon and the Warrior; the Archer waits for a SawMill.
  eng::InputInjector in(h.world());
  in.click(v.ui.trainingButton->center());
  h.step(4);
  const bot::BotView open = bot::perceive(h.world());
  EXPECT_TRUE(open.ui.trainingMenu);
  EXPECT_TRUE(open.ui.train[0].has_value());
  EXPECT_TRUE(open.ui.train[1].has_value());
  EXPECT_FALSE(open.ui.train[2].has_value());
}

TEST_F(BotOnNiveau2, AGroundPointAndItsScreenPointLeadToEachOtherAndWhatIsBehindIsNotOnTheMap) {
  const eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  const bot::MapArea area;
  const glm::vec3 mine(604, 0, 293);
  const auto at = bot::onMap(*camera, mine, area);
  ASSERT_TRUE(at.has_value());
  const auto back = bot::groundUnder(*camera, *at);
  ASSERT_TRUE(back.has_value());
  EXPECT_LT(glm::distance(*back, mine), 0.01f);
  // Behind the camera, and beyond the map area's edges (the counters, the buttons).
  const glm::vec3 eye = camera->object().transform().position();
  EXPECT_FALSE(bot::onMap(*camera, eye + glm::vec3(0, -eye.y, -200), area).has_value());
  EXPECT_FALSE(bot::onMap(*camera, eye + glm::vec3(400, -eye.y, 40), area).has_value());
  // Nor under a button shown over the map: the pause button at the top right.
  bot::MapArea withButtons;
  withButtons.buttons = bot::shownButtons(h.world());
  const auto pause = bot::pressableButton(h.world(), "/Canvas/ButtonPause");
  ASSERT_TRUE(pause.has_value());
  EXPECT_TRUE(area.contains(pause->center()));
  EXPECT_FALSE(withButtons.contains(pause->center()));
  EXPECT_TRUE(withButtons.contains(area.centre()));
  // The sky has no ground.
  EXPECT_FALSE(bot::groundUnder(*camera, {400, 100000}).has_value());
}

TEST_F(BotOnNiveau2, APanDragBringsAFarPointTowardTheCentreAndTheWheelRaisesTheCamera) {
  const eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  const bot::MapArea area;
  const glm::vec3 far(450, 0, 560);  // toward the enemy, well out of view
  const float before = flat(bot::perceive(h.world()).looking, far);
  eng::InputInjector in(h.world());
  eng::InputInjector held(h.world());
  bot::BotAction look;
  look.kind = bot::Act::Look;
  look.point = far;
  for (int i = 0; i < 3; ++i) {
    bot::play(look, in, held, camera, area);
    while (!in.idle()) h.step();
  }
  const float after = flat(bot::perceive(h.world()).looking, far);
  EXPECT_LT(after, before - 50);

  const float height = camera->object().transform().position().y;
  bot::BotAction zoom;
  zoom.kind = bot::Act::Zoom;
  zoom.count = 2;
  bot::play(zoom, in, held, camera, area);
  while (!in.idle()) h.step();
  EXPECT_NEAR(camera->object().transform().position().y, height + 2 * 500.0f / 60, 0.1f);
}

// Level 1 from a fresh store: the lesson's instruction is read off its plate.
TEST(BotOnNiveau1, ReadsTheTutorialsStepFromTheInstructionShownElseFromTheStore) {
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 1;
  StoredData::tutorial = 0;
  eng::test::Harness h{60};
  h.load("Niveau1");
  h.runSeconds(1.0);
  EXPECT_EQ(bot::perceive(h.world()).tutorial, 0);  // "Create a Peon"

  // A step moved on shows once the plate is rewritten, at the next 0.2-second step.
  StoredData::tutorial = 3;
  EXPECT_EQ(bot::perceive(h.world()).tutorial, 0);
  h.runSeconds(0.25);
  EXPECT_EQ(bot::perceive(h.world()).tutorial, 3);  // "Find a gold mine with your Peon"

  // Without the plate (a tutorial resumed past step 5 hides it) the stored step stands.
  const GestionJeu* manager = h.world().findComponent<GestionJeu>();
  ASSERT_NE(manager, nullptr);
  manager->textCanvas.get()->setActive(false);
  StoredData::tutorial = 7;
  EXPECT_EQ(bot::perceive(h.world()).tutorial, 7);
  StoredData::tutorial = 21;
  EXPECT_EQ(bot::perceive(h.world()).tutorial, -1);  // finished
}

}  // namespace
