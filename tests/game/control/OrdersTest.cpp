// Double taps and their orders: timing, the pause rule, formations on the
// ground, Peons to a mine or a tree, attacks on an enemy, and what nothing
// under the pointer gives.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/match/MatchState.h"
#include "game/persistence/StoredData.h"
#include "tests/game/control/SelectionField.h"

namespace control_test {
namespace {

class Orders : public SelectionField {
 protected:
  // Units of a kind on a grid of `columns` a row, 3 apart, centred near (400, 395).
  std::vector<eng::Object*> squad(const std::string& kind, int n, int columns) {
    // Units are listed row by row, x rising and z falling. With two columns, unit 3 stands at
    // (399, 395). Tests compare this order with the selection's and use the index to find each
    // unit's place in the formation.
    std::vector<eng::Object*> out;
    for (int i = 0; i < n; ++i)
      out.push_back(&unit("PrefabsPerso/" + kind, {396.0f + 3.0f * float(i % columns), 0,
                                                   398.0f - 3.0f * float(i / columns)}));
    return out;
  }
  // A rectangle around the whole grid.
  void selectSquad() {
    // The corners leave room around the largest squads used here: three rows reach down to z 392
    // and five columns reach x 408.
    mouseRectangle(screenOf({392, 0, 401}), screenOf({412, 0, 388}));
    // A double tap is two releases at most 0.3 seconds apart. The wait keeps the drag's release
    // from pairing with the next tap.
    h.step(30);
  }
  static glm::vec3 destinationOf(eng::Object& u) {
    return u.get<eng::NavMeshAgent>()->destination();
  }
  // Height is ignored, because the expected points are built from the tapped ground while the
  // agent's destination may differ slightly in y.
  static bool nearXZ(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z) < 0.2f; }
};

TEST_F(Orders, ADoubleTapOnTheGroundSendsTheSelectionInASquareFormation) {
  struct Case {
    int units, columns;
    std::vector<glm::vec2> offsets;  // x, z, in selection order
  };
  // Places are 5 apart and fill a row along x before moving 5 further in z. Two columns stand at 0
  // and 5, three at -2.5, 2.5 and 7.5, so the tapped point is not the middle of the formation.
  const Case cases[] = {
      {4, 2, {{0, 0}, {5, 0}, {0, 5}, {5, 5}}},
      {9,
       3,
       {{-2.5, 0},
        {2.5, 0},
        {7.5, 0},
        {-2.5, 5},
        {2.5, 5},
        {7.5, 5},
        {-2.5, 10},
        {2.5, 10},
        {7.5, 10}}},
  };
  for (const Case& c : cases) {
    const std::vector<eng::Object*> units = squad("Warrior", c.units, c.columns);
    selectSquad();
    // The offsets are matched by index, so the selection must hold the units in the order they
    // were made.
    ASSERT_EQ(selection(), units);
    const glm::vec2 at = screenOf({405, 0, 420});
    doubleClick(at);
    const glm::vec3 ground = groundUnder(at);
    // The stored target sits one unit above the ground that was hit.
    EXPECT_LT(glm::distance(behaviour().moveto_pos, ground + glm::vec3(0, 1, 0)), 1e-3f);
    for (int i = 0; i < c.units; ++i) {
      EXPECT_EQ(record(*units[i]).mode, Mode::MoveToPosition) << c.units << " " << i;
      // The offset's second component is a distance along z, not height.
      const glm::vec3 want = ground + glm::vec3(c.offsets[i].x, 0, c.offsets[i].y);
      EXPECT_TRUE(nearXZ(destinationOf(*units[i]), want))
          << c.units << " " << i << ": " << destinationOf(*units[i]).x << " "
          << destinationOf(*units[i]).z;
    }
    // The destination ring shows there and grows.
    const eng::Object* ring = h.world().find("SelectionZone");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(nearXZ(ring->transform().position(), ground));
    EXPECT_GT(ring->transform().localScale().x, 1.0f);
    // The selection is static and does not go away with the units, so it is cleared before the
    // next case selects its own squad.
    for (eng::Object* u : units) h.world().destroy(*u);
    MultiSelectToggle::ClearSelectedTargets();
    h.step(30);
  }
}

TEST_F(Orders, ADoubleTapOnAMineOrATreeSendsThePeonsThereAndTheOthersBesideIt) {
  struct Case {
    const char* resource;  // template
    glm::vec3 at;
    const char* hitName;  // what the tap lands on
    float tapHeight;
  };
  // A tap on the mine lands on its trigger object, and that is what the Peon's record then holds.
  // The tree is hit directly. The height lifts the tap off the ground onto the resource.
  const Case cases[] = {{"Mine", {420, 0, 420}, "TriggerMine", 2},
                        {"SapinPrefab", {385, 0, 420}, "SapinPrefab", 3}};
  for (const Case& c : cases) {
    eng::Object& resource = place(c.resource, c.at);
    eng::Object& peon = unit("PrefabsPerso/Peon", {398, 0, 396});
    eng::Object& warrior = unit("PrefabsPerso/Warrior", {402, 0, 396});
    selectSquad();
    ASSERT_EQ(selection().size(), 2u);
    doubleClick(screenOf(c.at + glm::vec3(0, c.tapHeight, 0)));
    // Both units get the same order, and their kind decides the result: the Peon is bound to the
    // resource, the Warrior only walks.
    EXPECT_EQ(record(peon).mode, Mode::MoveToRessource) << c.resource;
    ASSERT_TRUE(record(peon).ObjRessource) << c.resource;
    EXPECT_EQ(record(peon).ObjRessource->name(), c.hitName);
    EXPECT_EQ(record(warrior).mode, Mode::MoveToPosition) << c.resource;
    EXPECT_FALSE(record(warrior).ObjRessource) << c.resource;
    for (eng::Object* o : {&resource, &peon, &warrior}) h.world().destroy(*o);
    MultiSelectToggle::ClearSelectedTargets();
    h.step(30);
  }
}

TEST_F(Orders, ADoubleTapOnAnEnemyAttacksItUnlessAHundredEntriesAreSelected) {
  eng::Object& enemy = unit("PrefabsPersoEnemy/Warrior", {405, 0, 435});
  enemy.get<ControlObjHandler>()->setEnabled(false);  // it stands still and leaves ours alone
  const std::vector<eng::Object*> units = squad("Warrior", 2, 2);
  selectSquad();
  // One tap on it changes nothing.
  in.click(bodyOf(enemy));
  play();
  EXPECT_EQ(selection(), units);
  for (eng::Object* u : units) EXPECT_EQ(record(*u).mode, Mode::Idle);
  // Lets the single tap expire, or the first click below would complete a double tap with it.
  h.step(30);

  doubleClick(bodyOf(enemy));
  for (eng::Object* u : units) {
    EXPECT_EQ(record(*u).mode, Mode::MoveToPosition);
    // An attack order still uses the walking mode; what sets it apart from a plain move is the
    // opponent kept in the record.
    EXPECT_EQ(record(*u).adversaire.gameObjectRTS.get(), &enemy);
  }
  h.step(30);

  // A hundred entries (the same units listed again) only walk there in formation.
  for (eng::Object* u : units) record(*u).adversaire.gameObjectRTS.reset();
  // The current size picks the unit, so the two alternate until the list holds exactly 100
  // entries.
  while (MultiSelectToggle::currently_selected.size() < 100)
    MultiSelectToggle::currently_selected.push_back(
        units[MultiSelectToggle::currently_selected.size() % 2]);
  doubleClick(bodyOf(enemy));
  for (eng::Object* u : units) {
    EXPECT_EQ(record(*u).mode, Mode::MoveToPosition);
    EXPECT_FALSE(record(*u).adversaire.gameObjectRTS);
    // The bound is loose because a square of ten by ten places, 5 apart, spans 45 units a side.
    EXPECT_LT(glm::distance(destinationOf(*u), enemy.transform().position()), 60.0f);
  }
}

TEST_F(Orders, ADoubleTapOnOnesOwnUnitOnlySelectsIt) {
  const std::vector<eng::Object*> units = squad("Warrior", 2, 2);
  selectSquad();
  // The selection narrows from two units to the tapped one, and neither gets an order.
  doubleClick(bodyOf(*units[0]));
  EXPECT_EQ(selection(), std::vector<eng::Object*>{units[0]});
  for (eng::Object* u : units) EXPECT_EQ(record(*u).mode, Mode::Idle);
}

TEST_F(Orders, DeadEntriesLeaveTheSelectionAtTheOrderAndTheRestFormUp) {
  const std::vector<eng::Object*> units = squad("Warrior", 5, 5);
  selectSquad();
  // Destroyed after the selection was made, so its entry is still there when the order arrives and
  // has to be dropped then.
  h.world().destroy(*units[1]);
  h.step();
  const glm::vec2 at = screenOf({405, 0, 420});
  doubleClick(at);
  ASSERT_EQ(selection().size(), 4u);
  // Four left: the square of four.
  const glm::vec3 ground = groundUnder(at);
  // The last unit moves up from fifth to fourth and takes the fourth place in the square, (5, 5).
  EXPECT_TRUE(nearXZ(destinationOf(*units[4]), ground + glm::vec3(5, 0, 5)));
}

TEST_F(Orders, NothingUnderThePointerGivesNoOrderAndSpendsTheDoubleTap) {
  const std::vector<eng::Object*> units = squad("Warrior", 2, 2);
  selectSquad();
  // Step 2 is one that a double tap on the ground moves on to 3, so a value still at 2 shows that
  // this tap did not count.
  StoredData::tutorial = 2;
  const glm::vec2 offTheMap{5, 475};  // the top left corner looks past the field
  doubleClick(offTheMap);
  EXPECT_FALSE(behaviour().TargetCastInfo);
  // The flag is cleared even without a target, so the double tap cannot act on a later frame.
  EXPECT_FALSE(behaviour().doubleClick);
  EXPECT_EQ(StoredData::tutorial, 2);
  EXPECT_EQ(selection(), units);
  for (eng::Object* u : units) EXPECT_EQ(record(*u).mode, Mode::Idle);
}

TEST_F(Orders, TheDoubleTapsTutorialSteps) {
  const std::vector<eng::Object*> units = squad("Warrior", 1, 1);
  place("SapinPrefab", {385, 0, 420});
  struct Case {
    int before, after;
    bool onTree;
  };
  // Ground taps advance steps 2 and 8, and a tree tap advances step 5. The other two cases pair a
  // step with a tap that must leave it alone: ground at 5 and tree at 4.
  const Case cases[] = {{2, 3, false}, {5, 6, true}, {5, 5, false}, {8, 9, false}, {4, 4, true}};
  for (const Case& c : cases) {
    selectSquad();
    StoredData::tutorial = c.before;
    doubleClick(c.onTree ? screenOf({385, 3, 420}) : screenOf({405, 0, 420}));
    EXPECT_EQ(StoredData::tutorial, c.after) << c.before;
    h.step(30);
  }
}

class DoubleTapTiming : public SelectionField {
 protected:
  // At 100 frames a second one frame is a hundredth of a second, so 30 and 31 frames fall on
  // either side of the limit.
  DoubleTapTiming() : SelectionField(100) {}
};

TEST_F(DoubleTapTiming,
       TwoReleasesThreeTenthsOfASecondApartMakeADoubleTapThirtyOneHundredthsDoNot) {
  const glm::vec2 at = screenOf({405, 0, 420});
  for (int frames : {30, 31}) {
    // A click's release comes two frames after the previous one's.
    in.click(at).wait(frames - 2).click(at);
    play();
    const SelectionBehavior& b = behaviour();
    // The measured gap is checked first, which tells a slip in the injected timing from a wrong
    // decision about the double tap.
    EXPECT_NEAR(b.timeMouseUp - b.lastMouseUp, frames / 100.0f, 1e-4f);
    EXPECT_EQ(b.doubleClick, frames == 30) << frames;
    // Half a second of quiet keeps this case's last release from pairing with the next case's
    // first.
    h.step(50);
  }
}

TEST_F(Orders, TheFirstDoubleTapAfterThePauseMenuClosesGivesNoOrderAndClearsTheFlag) {
  const std::vector<eng::Object*> units = squad("Warrior", 1, 1);
  selectSquad();
  // Set by hand, as if the menu had just been open.
  MatchState::menuPauseActif = true;
  const glm::vec2 at = screenOf({405, 0, 420});
  doubleClick(at);
  // The first double tap is used up clearing the flag, so the unit stays idle.
  EXPECT_FALSE(MatchState::menuPauseActif);
  EXPECT_EQ(record(*units[0]).mode, Mode::Idle);
  h.step(30);
  // The same tap on the same point now gives the order; only the cleared flag differs.
  doubleClick(at);
  EXPECT_EQ(record(*units[0]).mode, Mode::MoveToPosition);
}

}  // namespace
}  // namespace control_test
