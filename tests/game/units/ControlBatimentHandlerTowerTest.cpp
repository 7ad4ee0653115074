// The tower: its search at most once a second and its arrows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "tests/game/units/BuildingFixture.h"

namespace vaskor::test {
namespace {

// Gives each test one tower per side, already registered. A test places a unit, uses answer() to
// name it to a tower as its target, then runs frames and watches for new root objects named
// "FlecheTour".
class Tower : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    h_.load("BuildingTower");
    enemy_ = &building("TowerEnemy");  // at (50, 0, 50), turned 90 degrees
    player_ = &building("Tower");      // at (-50, 0, -50)
    // Registers both towers, so that their IDs are valid when a test passes them to answer().
    h_.step();
  }

  // The arrows that came in this frame (the test arrow is never removed).
  std::vector<eng::Object*> newArrows() {
    std::vector<eng::Object*> out;
    for (eng::Object* r : h_.world().roots())
      if (r->name() == "FlecheTour" && r->serial() > lastArrow_) out.push_back(r);
    // Raised only after the search loop has ended. Raised inside it, an arrow with a lower serial
    // later in the list would be missed when two come in the same frame.
    for (eng::Object* a : out) lastArrow_ = std::max(lastArrow_, a->serial());
    return out;
  }

  // Runs frames; gives the level time of each arrow shot meanwhile.
  std::vector<float> shotsDuring(double seconds) {
    std::vector<float> at;
    // The harness runs 60 frames a second, so 1.3 s makes 78 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      h_.step();
      // Adds one time per arrow, so two arrows in one frame are counted as two shots.
      for (size_t n = newArrows().size(); n > 0; --n)
        at.push_back(h_.world().time().timeSinceLevelLoad());
    }
    return at;
  }

  ControlBatimentHandler* enemy_ = nullptr;
  ControlBatimentHandler* player_ = nullptr;
  uint64_t lastArrow_ = 0;
};

TEST_F(Tower, ShootsAnActiveEnemyUnitInRangeStraightAtItWhicheverWayItFaces) {
  const glm::vec3 at{50, 0, 70};
  ControlObjHandler& u = unit(1, at);
  answer(enemy_->ID, u.ID, at);

  eng::Object* arrow = nullptr;
  // Waits at most 120 frames, or 2 s, and stops in the frame the arrow appears, so that its
  // position can still be compared with the point it was shot from.
  for (int i = 0; i < 120 && !arrow; ++i) {
    h_.step();
    if (auto a = newArrows(); !a.empty()) arrow = a.front();
  }
  ASSERT_NE(arrow, nullptr) << "no arrow within 2 s";
  // The tower does not search before 1 s of level time, and the arrow follows shortly after the
  // search.
  EXPECT_NEAR(h_.world().time().timeSinceLevelLoad(), 1.1, 0.15);
  EXPECT_EQ(enemy_->adversaire.gameObjectRTS.get(), &u.object());
  EXPECT_EQ(enemy_->adversaire.type, 0);
  EXPECT_EQ(enemy_->nbAttaque, 1);
  EXPECT_TRUE(SoundManager::askBow);
  EXPECT_FALSE(SoundManager::askAttack) << "only the player's side announces a target";
  // The idle unit now knows who shoots at it.
  EXPECT_EQ(u.adversaire.gameObjectRTS.get(), &enemy_->object());
  // The type tells what kind of target is held: the tower holds the unit with type 0, the unit
  // holds the tower with type 1.
  EXPECT_EQ(u.adversaire.type, 1);
  EXPECT_EQ(u.adversaire.taille, 2);

  // Arrows leave 6 units above the tower's foot. From there to the unit is (0, -6, 20), so the
  // wanted direction is about (0, -0.29, 0.96), slightly downward.
  const glm::vec3 from{50, 6, 50};
  const glm::vec3 toward = glm::normalize(at - from);
  const glm::vec3 p = arrow->transform().position();
  EXPECT_NEAR(glm::distance(p, from), 0, 1e-4f);
  EXPECT_GT(glm::dot(arrow->transform().forward(), toward), 0.9999f);
  const glm::vec3 v = arrow->get<eng::Rigidbody>()->velocity();
  EXPECT_NEAR(glm::length(v), static_cast<float>(enemy_->vitesseProjectile), 1e-3f);
  // An arrow turned by the tower's 90 degrees would fly along x and give a dot product of only
  // about 0.08. The limit of 0.9999 allows less than one degree of error.
  EXPECT_GT(glm::dot(glm::normalize(v), toward), 0.9999f)
      << "not turned by the tower's own 90 degrees";
}

TEST_F(Tower, ThePlayersTowerAnnouncesItsTargetAndNamesItByTheEnemysName) {
  const glm::vec3 at{-50, 0, -35};
  ControlObjHandler& u = unit(2, at);
  answer(player_->ID, u.ID, at);
  // The first arrow comes at about 1.1 s and the next one more than a second later, so a window of
  // 1.3 s holds exactly one.
  ASSERT_EQ(shotsDuring(1.3).size(), 1u);
  EXPECT_TRUE(SoundManager::askAttack);
  EXPECT_EQ(player_->adversaire.gameObjectRTS.get(), &u.object());
}

TEST_F(Tower, SearchesAtMostOnceASecond) {
  // No answer yet: each search finds nothing, so the tower asks at every chance it has.
  std::vector<float> asked;
  double calls = GestionJeu::nbDemandeTotal;
  for (int i = 0; i < 6 * 60; ++i) {
    h_.step();
    // A change of the static total marks a frame with at least one request; several requests in
    // the same frame are noted as one time.
    if (GestionJeu::nbDemandeTotal != calls)
      asked.push_back(h_.world().time().timeSinceLevelLoad());
    calls = GestionJeu::nbDemandeTotal;
  }
  // Six seconds leave room for about five searches a little over a second apart; asking for four
  // allows some slack.
  ASSERT_GE(asked.size(), 4u);
  for (size_t i = 1; i < asked.size(); ++i) EXPECT_GT(asked[i] - asked[i - 1], 1.0f) << i;
  EXPECT_GT(asked[0], 1.0f) << "not before a second of level time";
}

TEST_F(Tower, DropsItsTargetAfterFourArrowsAndLooksAfreshForTheFifth) {
  const glm::vec3 at{50, 0, 70};
  ControlObjHandler& u = unit(1, at);
  answer(enemy_->ID, u.ID, at);

  std::vector<int32_t> counts;
  std::vector<bool> held;
  std::vector<float> shots;
  for (int i = 0; i < 6 * 60; ++i) {
    h_.step();
    if (!newArrows().empty()) {
      shots.push_back(h_.world().time().timeSinceLevelLoad());
      counts.push_back(enemy_->nbAttaque);
      held.push_back(static_cast<bool>(enemy_->adversaire.gameObjectRTS));
    }
  }
  ASSERT_GE(shots.size(), 5u);
  // The count rises to 3, and the fourth arrow sets it back to 0 and lets the target go. The
  // answer still names the same unit, so the next search picks it again and the fifth arrow counts
  // as 1.
  EXPECT_THAT(std::vector<int32_t>(counts.begin(), counts.begin() + 5),
              ::testing::ElementsAre(1, 2, 3, 0, 1));
  EXPECT_THAT(std::vector<bool>(held.begin(), held.begin() + 5),
              ::testing::ElementsAre(true, true, true, false, true));
  // The gap between the fourth and fifth arrows is checked too: dropping the target must not let
  // the tower shoot again early.
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_GT(shots[i] - shots[i - 1], 1.0f) << i;
}

TEST_F(Tower, ShootsNoArrowAtABuildingADeadUnitOrBeyondItsReachNorInTheOwnVillage) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"a building",
       [&] {
         ControlBatimentHandler& hute = place("BatimentPrefab/Hute", {50, 0, 64});
         // The hut needs this frame to register; before it, hute.ID could not be used in the
         // answer.
         h_.step();
         answer(enemy_->ID, hute.ID, {50, 0, 64});
       }},
      {"a dead unit",
       [&] {
         ControlObjHandler& u = unit(1, {50, 0, 70});
         u.actif = false;
         answer(enemy_->ID, u.ID, {50, 0, 70});
       }},
      {"exactly at its detection radius",
       [&] {
         // The tower stands at z = 50 and the unit at z = 80, exactly 30 away. The radius itself
         // is out of reach; only a smaller distance counts.
         ControlObjHandler& u = unit(1, {50, 0, 80});
         answer(enemy_->ID, u.ID, {50, 0, 80});
       }},
      {"in the own village",
       [&] {
         GestionJeu::isVillageStatic = true;
         ControlObjHandler& u = unit(1, {50, 0, 70});
         answer(enemy_->ID, u.ID, {50, 0, 70});
       }},
  };
  // The hut and the units of earlier cases stay in the world, so each case has to give its own
  // answer to name its target.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // Three seconds is well over twice the 1.1 s a first arrow takes, so an empty list means a
    // refusal and not a late shot.
    EXPECT_THAT(shotsDuring(3), ::testing::IsEmpty());
    EXPECT_FALSE(SoundManager::askBow);
    // The flag is static, so left on it would carry over into whatever runs next.
    GestionJeu::isVillageStatic = false;
  }
}

}  // namespace
}  // namespace vaskor::test

namespace vaskor::test {
namespace {

// The whole way, with the match's own proximity worker answering.
TEST_F(BuildingTest, ATowerShootsAtTheEnemyUnitTheProximityWorkerFinds) {
  // No test calls answer() here: the target has to come from the worker itself, through the same
  // search the other tests feed by hand.
  h_.load("BuildingMatch");
  ControlBatimentHandler& tower = building("TowerEnemy");
  h_.step();
  ControlObjHandler& u = unit(1, {50, 0, 72});

  // The worker answers on the wall clock: frames are paced like real ones, so
  // a busy machine delays the answer instead of running the frames out first.
  int arrows = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int i = 0; arrows == 0 && std::chrono::steady_clock::now() < deadline; ++i) {
    h_.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Any arrow among the roots ends the loop at the next check, and the target is then read while
    // the tower still holds it after its first shot.
    for (eng::Object* r : h_.world().roots()) arrows += r->name() == "FlecheTour" ? 1 : 0;
  }
  EXPECT_GT(arrows, 0) << "no arrow within 20 s of frames";
  EXPECT_EQ(tower.adversaire.gameObjectRTS.get(), &u.object());
  EXPECT_TRUE(SoundManager::askBow);
}

}  // namespace
}  // namespace vaskor::test
