// The Tower against the game's own Warriors, the whole way: the proximity
// worker, the fight, the arrows. A siege turns on chance (whom the worker
// names, which arrows hit a walking warrior), so the outcome is read over
// several sieges, each begun a frame later than the one before.
#include <gtest/gtest.h>

#include "engine/core/LoadError.h"
#include "tests/game/units/BuildingFixture.h"

namespace vaskor::test {
namespace {

constexpr const char* warriorPath = "PrefabsPerso/Warrior";
constexpr int sieges = 6;

class BuildingBalance : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    try {
      warrior_ = eng::Template::load(warriorPath);
    } catch (const eng::LoadError&) {
      GTEST_SKIP() << "the game ships no \"" << warriorPath << "\" template yet";
    }
  }

  struct Outcome {
    int taken = 0;        // sieges in which the tower fell
    int takenIntact = 0;  // ...without a warrior lost
  };

  // Sieges of the player's warriors sent at the enemy's Tower from 35 away,
  // 90 s of play each.
  Outcome besiege(int warriors) {
    Outcome out;
    for (int k = 0; k < sieges; ++k) {
      GestionJeu::ResetPartie();
      h_.load("BuildingSiege");
      eng::Ref<ControlBatimentHandler> tower = &building("TowerEnemy");
      std::vector<eng::Ref<ControlObjHandler>> army;
      for (int i = 0; i < warriors; ++i) {
        eng::Object& w = h_.world().instantiate(warrior_, {-3.f + 3 * i, 0, -35}, {1, 0, 0, 0});
        army.push_back(w.get<ControlObjHandler>());
        EXPECT_TRUE(army.back()) << warriorPath << " carries no unit record";
      }
      h_.step(2 + k);
      for (auto& w : army)
        if (w) w->allerSurEnemy(&tower->object());
      bool fell = false;
      for (int f = 0; f < 90 * 60 && !fell; ++f) {
        h_.step();
        fell = !tower || !tower->actif;
      }
      int standing = 0;
      for (auto& w : army)
        if (w && w->actif && w->vie > 0) ++standing;
      out.taken += fell ? 1 : 0;
      out.takenIntact += fell && standing == warriors ? 1 : 0;
    }
    return out;
  }

  eng::Template warrior_;
};

TEST_F(BuildingBalance, ThreeWarriorsTakeATowerOnlyWithLosses) {
  const Outcome o = besiege(3);
  EXPECT_GE(o.taken, 2) << "of " << sieges;
  EXPECT_LE(o.takenIntact, 1) << "of " << o.taken << " taken";
}

TEST_F(BuildingBalance, TwoWarriorsDoNotTakeATower) {
  EXPECT_LE(besiege(2).taken, 1) << "of " << sieges;
}

}  // namespace
}  // namespace vaskor::test
