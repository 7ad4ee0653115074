// Buttons made usable or greyed by the player's progress: level buttons by the
// unlocked level, training and building buttons by the finished buildings, the
// server button by the tutorial.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/layout/positionImage.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace {

// Each test makes its buttons through button(), writes the static progress fields, steps a frame
// and reads interactable back. Those fields outlive a test, so SetUp puts them back before the
// next one.
class PositionImage : public ::testing::Test {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::isVillageStatic = false;
    StoredData::maxLevel = 0;
    StoredData::uidServer = 0;
    StoredData::tutorial = 0;
  }

  // A button of this type in the state the scene gave it.
  eng::Button& button(int32_t type, bool usable) {
    // Two buttons of one type share a name here, which does no harm because the tests keep the
    // returned references and look nothing up.
    eng::Object& o = h_.world().create("Button" + std::to_string(type));
    eng::Button& b = o.add<eng::Button>();
    b.interactable = usable;
    o.add<positionImage>().type = type;
    return b;
  }

  eng::test::Harness h_;
};

TEST_F(PositionImage, ALevelButtonOpensWithItsLevelAndIsNeverGreyedAgain) {
  eng::Button& greyed = button(5, false);
  // The same type starts once greyed and once open, so a rule that wrote either state below the
  // required level would flip one of the two.
  eng::Button& open = button(5, true);
  StoredData::maxLevel = 4;
  h_.step();
  EXPECT_FALSE(greyed.interactable) << "maxLevel 4 keeps the scene's state";
  EXPECT_TRUE(open.interactable) << "maxLevel 4 keeps the scene's state";
  StoredData::maxLevel = 5;
  h_.step();
  EXPECT_TRUE(greyed.interactable);
  // The level falling back to 0 must not grey the button, unlike the building buttons, which
  // follow their buildings both ways.
  StoredData::maxLevel = 0;
  h_.step();
  EXPECT_TRUE(greyed.interactable);
}

TEST_F(PositionImage, LevelButtonsTwoToFifteenFollowTheirOwnNumber) {
  eng::Button& two = button(2, false);
  eng::Button& fifteen = button(15, false);
  eng::Button& sixteen = button(16, false);
  StoredData::maxLevel = 15;
  h_.step();
  EXPECT_TRUE(two.interactable);
  EXPECT_TRUE(fifteen.interactable);
  EXPECT_FALSE(sixteen.interactable) << "no rule for 16";
}

TEST_F(PositionImage, BuildingButtonsFollowTheFinishedBuildingsBothWays) {
  struct Case {
    bool sawmill, forge, chaudron, village;
    // In the order of types[]: 103 needs the sawmill, 104 and 105 the forge, 106 both, 108 the
    // chaudron, and 109 the chaudron outside the village.
    bool usable[6];  // 103, 104, 105, 106, 108, 109
  } cases[] = {
      {false, false, false, false, {false, false, false, false, false, false}},
      {true, false, false, false, {true, false, false, false, false, false}},
      {false, true, false, false, {false, true, true, false, false, false}},
      {true, true, false, false, {true, true, true, true, false, false}},
      {false, false, true, false, {false, false, false, false, true, true}},
      {false, false, true, true, {false, false, false, false, true, false}},
      {false, false, false, false, {false, false, false, false, false, false}},
  };
  const int32_t types[] = {103, 104, 105, 106, 108, 109};
  eng::Button* made[6];
  // The start states alternate, so 103, 105 and 108 begin usable and the first row, with nothing
  // finished, must grey them.
  for (int i = 0; i < 6; ++i) made[i] = &button(types[i], i % 2 == 0);
  // The rows share the same six buttons and run in order; the last repeats the first to show that
  // buildings taken away grey the buttons again.
  for (const Case& c : cases) {
    GestionJeu::sawMillTerminer = c.sawmill;
    GestionJeu::forgeTerminer = c.forge;
    GestionJeu::chaudronTerminer = c.chaudron;
    GestionJeu::isVillageStatic = c.village;
    h_.step();
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(made[i]->interactable, c.usable[i])
          << "type " << types[i] << " sawmill " << c.sawmill << " forge " << c.forge << " chaudron "
          << c.chaudron << " village " << c.village;
  }
}

TEST_F(PositionImage, TypeSevenIsMadeUsableOnceAtStart) {
  eng::Button& b = button(107, false);
  h_.step();
  EXPECT_TRUE(b.interactable);
  b.interactable = false;
  h_.step();
  EXPECT_FALSE(b.interactable) << "set at start only";
}

TEST_F(PositionImage, TheServerButtonWaitsForAnIdentifierAndTheTutorialPastTen) {
  eng::Button& b = button(200, false);
  struct Step {
    int32_t uidServer, tutorial;
    bool usable;
  } steps[] = {{0, 11, false}, {7, 10, false}, {7, 11, true}, {0, 0, true}};
  // The order matters: the first two rows each miss one of the two conditions, and once 7 and 11
  // have opened the button, going back to 0 and 0 leaves it usable.
  for (const Step& s : steps) {
    StoredData::uidServer = s.uidServer;
    StoredData::tutorial = s.tutorial;
    h_.step();
    EXPECT_EQ(b.interactable, s.usable) << s.uidServer << ", step " << s.tutorial;
  }
}

TEST_F(PositionImage, OtherTypesLeaveTheButtonAlone) {
  eng::Button& b = button(42, false);
  GestionJeu::sawMillTerminer = GestionJeu::forgeTerminer = GestionJeu::chaudronTerminer = true;
  StoredData::maxLevel = 15;
  h_.step();
  EXPECT_FALSE(b.interactable);
}

}  // namespace
