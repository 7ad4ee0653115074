// The three control groups, the desktop keys and right click, and the
// adoption of a selected target by a recalled group.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "game/audio/SoundManager.h"
#include "game/match/MatchState.h"
#include "tests/game/control/SelectionField.h"

namespace control_test {
namespace {

using Units = std::vector<eng::Object*>;

class Groups : public SelectionField {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i)
      units.push_back(&unit("PrefabsPerso/Warrior", {395.0f + 5 * i, 0, 400}));
  }
  // Exactly these units selected, as a rectangle would leave them.
  static void select(const Units& chosen) {
    MultiSelectToggle::ClearSelectedTargets();
    for (eng::Object* u : chosen) {
      MultiSelectToggle::showSelected(*u, true);
      MultiSelectToggle::currently_selected.push_back(u);
    }
  }
  static Units group(const MultiSelectToggle::UnitList& g) {
    Units out;
    for (const auto& e : g) out.push_back(e.get());
    return out;
  }
  Units units;
};

TEST_F(Groups, StoringAddsOnlyNewUnitsRecallGivesTheGroupInReverseOrderAndDropsTheDead) {
  eng::Object *a = units[0], *b = units[1], *c = units[2];
  SoundManager::askClic1 = false;
  select({a, b});
  toggle().AssignTo1();
  EXPECT_TRUE(SoundManager::askClic1);
  EXPECT_EQ(group(MultiSelectToggle::group1), (Units{a, b}));
  EXPECT_TRUE(selection().empty());
  EXPECT_FALSE(looksSelected(*a));

  select({b, c});
  toggle().AssignTo1();
  EXPECT_EQ(group(MultiSelectToggle::group1), (Units{a, b, c}));
  EXPECT_TRUE(selection().empty());

  toggle().AssignTo1();  // nothing selected: recall
  EXPECT_EQ(selection(), (Units{c, b, a}));
  for (eng::Object* u : units) EXPECT_TRUE(looksSelected(*u));
  EXPECT_TRUE(MultiSelectToggle::group2.empty());

  h.world().destroy(*b);
  h.step();
  MultiSelectToggle::ClearSelectedTargets();
  toggle().AssignTo1();
  EXPECT_EQ(selection(), (Units{c, a}));
  EXPECT_EQ(group(MultiSelectToggle::group1), (Units{a, c}));

  // A group whose units have all died empties and selects nothing.
  select({a});
  toggle().AssignTo3();
  h.world().destroy(*a);
  h.step();
  MultiSelectToggle::ClearSelectedTargets();
  toggle().AssignTo3();
  EXPECT_TRUE(selection().empty());
  EXPECT_TRUE(MultiSelectToggle::group3.empty());
}

TEST_F(Groups, ARecalledGroupAdoptsItsFirstLiveUnitAsTheTargetWithinASecond) {
  select({units[0], units[1]});
  toggle().AssignTo2();
  ASSERT_FALSE(behaviour().getSelectedTarget());
  toggle().AssignTo2();
  h.runSeconds(1.1);
  EXPECT_EQ(behaviour().getSelectedTarget().get(), units[1]);
  // No cue and no panel for it: only the target changes.
  EXPECT_FALSE(record(*units[1]).isActiveTarget());
}

TEST_F(Groups, KeysOneToThreeRecallAGroupAndCtrlWithThemStoresOne) {
  select({units[0], units[1]});
  eng::InputInjector ctrl{h.world()};
  ctrl.holdKey(eng::KeyCode::LeftControl, 6);
  in.wait(2).keyPress(eng::KeyCode::Alpha2);
  play();
  EXPECT_EQ(group(MultiSelectToggle::group2), (Units{units[0], units[1]}));
  EXPECT_TRUE(selection().empty());
  h.step(5);

  // Ctrl+3 with nothing selected stores nothing and recalls nothing.
  MultiSelectToggle::group3 = {units[2]};
  ctrl.holdKey(eng::KeyCode::RightControl, 6);
  in.wait(2).keyPress(eng::KeyCode::Alpha3);
  play();
  EXPECT_TRUE(selection().empty());
  h.step(5);

  // 2 alone recalls group 2 in place of whatever was selected.
  select({units[2]});
  in.keyPress(eng::KeyCode::Alpha2);
  play();
  EXPECT_EQ(selection(), (Units{units[1], units[0]}));
  EXPECT_FALSE(looksSelected(*units[2]));

  // Not while a menu holds the screen.
  MatchState::menuOrcActif = true;
  in.keyPress(eng::KeyCode::Alpha3);
  play();
  EXPECT_TRUE(selection().empty());
}

TEST_F(Groups, ARightClickOnTheMapGivesTheOrderADoubleTapThereWould) {
  mouseRectangle(screenOf({391, 0, 404}), screenOf({409, 0, 396}));
  ASSERT_EQ(selection(), units);
  h.step(30);
  const glm::vec2 at = screenOf({405, 0, 420});
  in.click(at, 1);
  play();
  for (eng::Object* u : units) EXPECT_EQ(record(*u).mode, Mode::MoveToPosition);
  const glm::vec3 ground = groundUnder(at);
  EXPECT_LT(glm::distance(behaviour().moveto_pos, ground + glm::vec3(0, 1, 0)), 1e-3f);
  // The same as orderAt for that point; the selection stays.
  EXPECT_EQ(selection(), units);

  eng::Object& enemy = unit("PrefabsPersoEnemy/Warrior", {405, 0, 435});
  enemy.get<ControlObjHandler>()->setEnabled(false);
  in.click(bodyOf(enemy), 1);
  play();
  for (eng::Object* u : units) EXPECT_EQ(record(*u).adversaire.gameObjectRTS.get(), &enemy);

  // Under the menu lock a right click orders nothing.
  select(units);
  MatchState::menuConstructionActif = true;
  behaviour().moveto_pos = glm::vec3(0);
  in.click(at, 1);
  play();
  EXPECT_EQ(behaviour().moveto_pos, glm::vec3(0));
}

TEST_F(Groups, ARightClickNeverAppliesTheLastRectangleAgain) {
  mouseRectangle(screenOf({391, 0, 404}), screenOf({398, 0, 396}));
  ASSERT_EQ(selection(), Units{units[0]});
  h.step(30);
  // By the right click the rectangle's ground holds one more unit.
  eng::Object& late = unit("PrefabsPerso/Warrior", {393, 0, 402});
  in.click(screenOf({405, 0, 380}), 1);
  play();
  EXPECT_EQ(selection(), Units{units[0]});
  EXPECT_FALSE(looksSelected(late));
  EXPECT_EQ(record(late).mode, Mode::Idle);
  EXPECT_EQ(record(*units[0]).mode, Mode::MoveToPosition);
}

}  // namespace
}  // namespace control_test
