// The unit templates' statistics in whole fights on a flat ground, with the
// match manager and its proximity worker: cost buys strength.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

struct Side {
  std::vector<eng::Ref<eng::Object>> members;
  int alive() const {
    int n = 0;
    for (const auto& m : members)
      if (m) {
        const auto* u = m->get<ControlObjHandler>();
        const auto* b = m->get<ControlBatimentHandler>();
        if ((u && u->actif) || (b && b->actif)) ++n;
      }
    return n;
  }
};

// Each fight is fought on these seeds (targets, detours and draws differ).
constexpr uint64_t seeds[] = {1, 2, 3, 4, 5, 6, 7, 8};

class Balance : public ::testing::Test {
 protected:
  void SetUp() override { start(1); }
  void start(uint64_t seed) {
    eng::Random::setRunSeed(seed);
    GestionJeu::ResetPartie();
    h_.load("FlatArena");
    GestionJeu::Canvas3D = h_.find("Canvas3D");
  }
  void TearDown() override { GestionJeu::lancerAttaque = false; }

  // Units of one kind in a column along z, from `at`, 3 apart.
  void place(Side& side, const std::string& path, int count, glm::vec3 at) {
    for (int i = 0; i < count; ++i) {
      eng::Object& o = h_.world().instantiate(
          eng::Template::load(path), at + glm::vec3(0, 0, 3.0f * i), glm::quat(1, 0, 0, 0));
      if (auto* u = o.get<ControlObjHandler>()) u->sorted = false;  // no rally point
      side.members.emplace_back(&o);
    }
  }
  // Runs until a side is gone or the time is up.
  void fight(const Side& a, const Side& b, double limit = 90.0) {
    for (double t = 0; t < limit && a.alive() > 0 && b.alive() > 0; t += 0.5) h_.runSeconds(0.5);
  }

  eng::test::Harness h_;
};

TEST_F(Balance, AGortBeatsTwoWarriorsButNotSix) {
  for (uint64_t seed : seeds)
    for (int warriors : {2, 6}) {
      SCOPED_TRACE(std::to_string(warriors) + " Warriors, seed " + std::to_string(seed));
      start(seed);
      Side gort, enemies;
      place(gort, "PrefabsPerso/Gort", 1, {0, 0, 0});
      place(enemies, "PrefabsPersoEnemy/Warrior", warriors, {14, 0, -3});
      fight(gort, enemies);
      if (warriors == 2) {
        EXPECT_EQ(gort.alive(), 1);
        EXPECT_EQ(enemies.alive(), 0);
        EXPECT_GT(gort.members[0]->get<ControlObjHandler>()->vie, 420 / 2);
      } else {
        EXPECT_EQ(gort.alive(), 0);
        EXPECT_GT(enemies.alive(), 0);
      }
    }
}

// Archers shoot Warriors that walk at them across open ground and win; the
// same Warriors starting at their side win.
TEST_F(Balance, ArchersBeatWarriorsThatWalkAtThemButNotAtCloseQuarters) {
  for (uint64_t seed : seeds)
    for (float gap : {45.0f, 3.0f}) {
      SCOPED_TRACE("Warriors starting " + std::to_string(gap) + " away, seed " +
                   std::to_string(seed));
      start(seed);
      Side archers, warriors;
      place(archers, "PrefabsPerso/Archer", 2, {0, 0, 0});
      place(warriors, "PrefabsPersoEnemy/Warrior", 2, {gap, 0, 0});
      h_.step();                         // the match starts
      GestionJeu::lancerAttaque = true;  // the enemy comes for them
      fight(archers, warriors);
      if (gap > 30) {
        EXPECT_GT(archers.alive(), 0);
        EXPECT_EQ(warriors.alive(), 0);
      } else {
        EXPECT_EQ(archers.alive(), 0);
        EXPECT_GT(warriors.alive(), 0);
      }
    }
}

// Three Warriors take an enemy Tower and lose at least one of their own;
// two do not take it.
TEST_F(Balance, ThreeWarriorsTakeATowerOnlyWithLosses) {
  for (uint64_t seed : seeds)
    for (int count : {3, 2}) {
      SCOPED_TRACE(std::to_string(count) + " Warriors, seed " + std::to_string(seed));
      start(seed);
      Side warriors, tower;
      place(tower, "BatimentPrefab/TowerEnemy", 1, {0, 0, 0});
      place(warriors, "PrefabsPerso/Warrior", count, {24, 0, -3});
      fight(warriors, tower, 120.0);
      if (count == 3) {
        EXPECT_EQ(tower.alive(), 0);
        EXPECT_GT(warriors.alive(), 0);
        EXPECT_LT(warriors.alive(), 3);
      } else {
        EXPECT_EQ(tower.alive(), 1);
        EXPECT_EQ(warriors.alive(), 0);
      }
    }
}

}  // namespace
