// Buildings: the fall, the hand-over for removal and the counters a building
// gives back when it goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/ExecutionOrder.h"
#include "tests/game/units/BuildingFixture.h"

// Hits its building once, in the units' turn of the frame: before the
// building's own first update when both start in the same frame.
class FrappeUnique : public eng::Behaviour {
 public:
  // The test sets this right after add(), and onUpdate clears it after the blow, so later frames
  // find nothing left to hit.
  eng::Ref<ControlBatimentHandler> cible;
  void onUpdate() override {
    // 10000 is far above the hut's 500 life, so a single blow takes it below zero, which is what
    // makes a building fall.
    if (ControlBatimentHandler* b = cible.get()) b->attaquer1(10000);
    cible.reset();
  }
};
ENG_COMPONENT(FrappeUnique, order::Units) {}

namespace vaskor::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The hit only lowers the life; the loop then checks every frame of the fall, so a counter given
// back twice, or a frame late, fails at the frame where it happens.
TEST_F(BuildingTest, AFallenBuildingSinksGivesBackOnceAndIsHandedOverBelowDeleteUnder) {
  h_.load("BuildingYard");
  ControlBatimentHandler& hute = building("Hute");
  h_.step();
  // Set by hand because a hut that came with the level is not in nbHute; the fall then has one to
  // take away.
  GestionJeu::nbHute = 1;
  ASSERT_EQ(GestionJeu::nbPersoMaxi, 15);
  // Kept as a Ref because it has to outlive the object: it turns empty once the object is
  // destroyed, and the end of the test checks that.
  const eng::Ref<eng::Object> obj = &hute.object();
  ASSERT_NE(obj->layer(), 0) << "a building stands on its side's layer";
  ASSERT_TRUE(obj->get<eng::NavMeshObstacle>()->enabled());

  // Damage of vie + 1 leaves the life at -1. Damage equal to vie would leave 0, and a building at
  // 0 still stands.
  hute.attaquer1(hute.vie + 1);
  clearCues();
  float y = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    h_.step();
    const float now = obj->transform().position().y;
    // Each frame is compared with the height measured in the frame before, so rounding does not
    // add up over the 120 frames, which sink the hut by about 12 units.
    EXPECT_NEAR(now, y - 0.1f, 1e-4f);
    y = now;
    EXPECT_FALSE(hute.actif);
    // The yard holds three player buildings, so the count drops to 2 in the first frame and has to
    // stay there for the other 119.
    EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 2);
    EXPECT_EQ(GestionJeu::nbPersoMaxi, 0);
    EXPECT_EQ(GestionJeu::nbHute, 0);
    EXPECT_EQ(obj->layer(), 0);
    const auto& queue = GestionJeu::listGameObjetADesactiver;
    // The object must be absent from the queue while its height is at or above deleteUnder, and in
    // it exactly once in every frame after that. A building queued again each frame would give 2
    // here.
    EXPECT_EQ(std::count(queue.begin(), queue.end(), obj), y < hute.deleteUnder ? 1 : 0);
  }
  EXPECT_TRUE(SoundManager::askDestruction);
  EXPECT_TRUE(obj->child("ParticuleDestruction")->activeSelf());
  EXPECT_THAT(ids(GestionJeu::Equipe1New), Not(Contains(hute.ID)));
  EXPECT_FALSE(obj->get<eng::NavMeshObstacle>()->enabled()) << "the ruin blocks no path";

  // The match manager hides it, then destroys it: nothing is given back twice.
  GestionJeu::desactiverObjetSuivant();
  GestionJeu::supprimerObjetSuivant();
  h_.step();
  EXPECT_FALSE(obj);
  // Still 2 and not 1: the fall already gave the building back, so its destruction must not
  // subtract it again.
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 2);
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 0);
}

// Here the buildings are destroyed while still standing, without falling first, so the counters
// have to be given back on removal itself.
TEST_F(BuildingTest, EachKindGivesBackItsOwnCountersWhenDestroyed) {
  h_.load("BuildingYard");
  h_.step();
  struct Case {
    const char* path;
    std::function<void()> set;  // what construction had counted for it
    std::function<void()> check;
  };
  auto& S = GestionJeu::sawmill;
  const Case cases[] = {
      {"BatimentPrefab/Hute", [] { GestionJeu::nbHute = 2; },
       [] {
         EXPECT_EQ(GestionJeu::nbHute, 1);
         // The cap goes from 15 to 30 when the placed hut registers, and back to 15 when that hut
         // is destroyed.
         EXPECT_EQ(GestionJeu::nbPersoMaxi, 15) << "the yard's own hut still stands";
       }},
      {"BatimentPrefab/SawHill",
       [&] {
         S = 1;
         GestionJeu::sawMillTerminer = true;
       },
       [&] {
         EXPECT_EQ(S, 0);
         EXPECT_FALSE(GestionJeu::sawMillTerminer);
       }},
      {"BatimentPrefab/Tower", [] { GestionJeu::nbTower = 2; },
       [] { EXPECT_EQ(GestionJeu::nbTower, 1); }},
      {"BatimentPrefab/Forge",
       [] {
         GestionJeu::forge = 1;
         GestionJeu::forgeTerminer = true;
       },
       [] {
         EXPECT_EQ(GestionJeu::forge, 0);
         EXPECT_FALSE(GestionJeu::forgeTerminer);
       }},
      {"BatimentPrefab/Chaudron",
       [] {
         GestionJeu::chaudron = 1;
         GestionJeu::chaudronTerminer = true;
       },
       [] {
         EXPECT_EQ(GestionJeu::chaudron, 0);
         EXPECT_FALSE(GestionJeu::chaudronTerminer);
       }},
  };
  // Each case adds 12 before placing, so the buildings stand at x = -68, -56, -44, -32 and -20 and
  // never share a spot.
  float x = -80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Placing and registering leave these counters alone: nbHute is set to 2 here and must read 1
    // after the one destruction.
    c.set();
    ControlBatimentHandler& b = place(c.path, {x += 12, 0, -60});
    // This frame starts and registers the building. Without it the ID would not be in Equipe1New,
    // and there would be nothing to give back.
    h_.step();
    // Read after the new building has been counted and before it is destroyed, so the difference
    // of one belongs to this case alone.
    const int32_t standing = GestionJeu::nbBatimentEquipe1;
    // Copied because b refers to a component that goes away with its object below.
    const int32_t id = b.ID;
    ASSERT_THAT(ids(GestionJeu::Equipe1New), Contains(id));
    clearCues();
    h_.world().destroy(b.object());
    h_.step();
    c.check();
    EXPECT_EQ(GestionJeu::nbBatimentEquipe1, standing - 1);
    EXPECT_THAT(ids(GestionJeu::Equipe1New), Not(Contains(id)));
    EXPECT_TRUE(SoundManager::askDestruction);
  }

  // The enemy's buildings touch none of the player's counters.
  GestionJeu::nbHute = 1;
  GestionJeu::nbTower = 1;
  ControlBatimentHandler& hute = place("BatimentPrefab/HuteEnemy", {0, 0, 90});
  ControlBatimentHandler& tower = place("BatimentPrefab/TowerEnemy", {20, 0, 90});
  h_.step();
  // Two enemy buildings of the yard plus the two just placed.
  ASSERT_EQ(GestionJeu::nbBatimentEquipe2, 4);
  h_.world().destroy(hute.object());
  h_.world().destroy(tower.object());
  h_.step();
  EXPECT_EQ(GestionJeu::nbBatimentEquipe2, 2);
  EXPECT_EQ(GestionJeu::nbHute, 1);
  EXPECT_EQ(GestionJeu::nbTower, 1);
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 15);
}

// A hut gives back its 15 places only while the cap is at least 15; otherwise the cap would turn
// negative. The hut count is left alone along with it, but the building count still falls from 3
// to 2.
TEST_F(BuildingTest, AHutGoneWhileTheCapIsFourteenOrLessLeavesCapAndHutCount) {
  h_.load("BuildingYard");
  ControlBatimentHandler& hute = building("Hute");
  h_.step();
  GestionJeu::nbPersoMaxi = 14;  // say a reset came in between
  GestionJeu::nbHute = 2;
  h_.world().destroy(hute.object());
  h_.step();
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 14);
  EXPECT_EQ(GestionJeu::nbHute, 2);
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 2);
}

// Say a building made and hidden at once (kept for later), then removed: it
// never started, so it never counted.
TEST_F(BuildingTest, ABuildingGoneBeforeItsStartTakesNothingFromTheCounts) {
  h_.load("BuildingYard");
  h_.step();
  ControlBatimentHandler& b = place("BatimentPrefab/Forge", {0, 0, -30});
  ControlBatimentHandler& e = place("BatimentPrefab/TowerEnemy", {10, 0, -30});
  // Hidden before any frame has run since placing, so neither building gets to start.
  b.object().setActive(false);
  e.object().setActive(false);
  h_.step();
  h_.world().destroy(b.object());
  h_.world().destroy(e.object());
  h_.step();
  // These are the yard's own numbers. A removal that subtracted without a matching start would
  // show 2 here and 1 for the enemy.
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 3);
  EXPECT_EQ(GestionJeu::nbBatimentEquipe2, 2);
}

TEST_F(BuildingTest, AHutFallenBeforeItsFirstFrameGivesBackNoPopulationItNeverAdded) {
  h_.load("BuildingYard");
  h_.step();
  // One for the standing hut and one for the hut placed below.
  GestionJeu::nbHute = 2;
  ASSERT_EQ(GestionJeu::nbPersoMaxi, 15);

  ControlBatimentHandler& hute = place("BatimentPrefab/Hute", {0, 0, -30});
  h_.world().create("frappe").add<FrappeUnique>().cible = &hute;
  h_.step();

  EXPECT_FALSE(hute.actif);
  // Registering is what clears init and raises the cap, so init still being true explains why
  // there are no 15 places to take back.
  EXPECT_TRUE(hute.init) << "it fell before registering";
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 15) << "the standing hut's 15 stay";
  EXPECT_EQ(GestionJeu::nbHute, 1) << "it was placed, so it leaves the hut count";
  // The count ends at the yard's own 3: whatever the hut's start added, its fall took away again.
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 3);
}

TEST_F(BuildingTest, PlacedBuildingCountsNeverGoBelowZero) {
  h_.load("BuildingYard");
  ControlBatimentHandler& hute = building("Hute");
  ControlBatimentHandler& tower = building("Tower");
  h_.step();
  // Both stood when the level loaded, which counts neither.
  GestionJeu::nbHute = 0;
  GestionJeu::nbTower = 0;
  h_.world().destroy(hute.object());
  h_.world().destroy(tower.object());
  h_.step();
  EXPECT_EQ(GestionJeu::nbHute, 0);
  EXPECT_EQ(GestionJeu::nbTower, 0);
  // The cap was 15, enough to give back, so it drops to 0 even though the hut count had nothing
  // left to lose.
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 0);
}

}  // namespace
}  // namespace vaskor::test
