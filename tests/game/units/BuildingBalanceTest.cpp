// The Tower against the game's own Warriors, the whole way: the proximity
// worker, the fight, the arrows. Three take it only with losses; two fail.
#include <gtest/gtest.h>

#include "engine/core/LoadError.h"
#include "tests/game/units/BuildingFixture.h"

namespace vaskor::test {
namespace {

constexpr const char* warriorPath = "PrefabsPerso/Warrior";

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

  struct Siege {
    bool fell = false;
    int standing = 0;  // warriors alive at the end
  };

  // The player's warriors sent at the enemy's Tower from 35 away; 90 s of play.
  Siege run(int warriors) {
    h_.load("BuildingSiege");
    eng::Ref<ControlBatimentHandler> tower = &building("TowerEnemy");
    std::vector<eng::Ref<ControlObjHandler>> army;
    for (int i = 0; i < warriors; ++i) {
      eng::Object& w = h_.world().instantiate(warrior_, {-3.f + 3 * i, 0, -35}, {1, 0, 0, 0});
      army.push_back(w.get<ControlObjHandler>());
      EXPECT_TRUE(army.back()) << warriorPath << " carries no unit record";
    }
    h_.step(2);
    for (auto& w : army)
      if (w) w->allerSurEnemy(&tower->object());
    Siege s;
    for (int f = 0; f < 90 * 60; ++f) {
      h_.step();
      if (!tower || !tower->actif) s.fell = true;
    }
    for (auto& w : army)
      if (w && w->actif && w->vie > 0) ++s.standing;
    return s;
  }

  eng::Template warrior_;
};

TEST_F(BuildingBalance, ThreeWarriorsTakeATowerOnlyWithLosses) {
  const Siege s = run(3);
  EXPECT_TRUE(s.fell);
  EXPECT_GE(s.standing, 1);
  EXPECT_LE(s.standing, 2) << "none lost";
}

TEST_F(BuildingBalance, TwoWarriorsDoNotTakeATower) {
  const Siege s = run(2);
  EXPECT_FALSE(s.fell);
  EXPECT_EQ(s.standing, 0);
}

}  // namespace
}  // namespace vaskor::test
