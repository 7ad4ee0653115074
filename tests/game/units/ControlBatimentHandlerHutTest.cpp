// The enemy hut's warriors: their pace and the rows they stand in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/game/units/BuildingFixture.h"

namespace vaskor::test {
namespace {

using ::testing::ElementsAreArray;

class EnemyHut : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    h_.load("BuildingYard");
    for (eng::Object* r : h_.world().roots()) before_.insert(r->serial());
  }

  // Where each warrior made since the scene loaded stood when it came, as an
  // offset from the hut, in the order they came. Read them in the frame they
  // appear, before anything of theirs runs.
  std::vector<glm::vec3> stepAndCollect(int frames, const ControlBatimentHandler& hute) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < frames; ++i) {
      h_.step();
      for (eng::Object* r : h_.world().roots())
        if (before_.insert(r->serial()).second && isWarrior(*r)) {
          out.push_back(r->transform().position() - hute.object().transform().position());
          times_.push_back(h_.world().time().timeSinceLevelLoad());
          EXPECT_EQ(r->transform().rotation(), hute.object().transform().rotation());
        }
    }
    return out;
  }

  // The game's warrior, or the test's stand-in while the game has none (a
  // warrior may bring other objects along, its life bar for one).
  static bool isWarrior(const eng::Object& o) {
    return o.get<ControlObjHandler>() != nullptr || o.tag() == "TestWarrior";
  }

  std::set<uint64_t> before_;  // creation serials of the roots seen
  std::vector<float> times_;
};

TEST_F(EnemyHut, MakesAWarriorEveryIntervalInRowsOfSixThreeApart) {
  ControlBatimentHandler& hute = building("HuteEnemy");  // newUnitTime 10
  std::vector<glm::vec3> made = stepAndCollect(10 * 60 + 5, hute);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NEAR(times_[0], 10, 0.05);
  EXPECT_EQ(made[0], glm::vec3(-7, 0, -7));

  // Faster from here on, to see the rows.
  hute.newUnitTime = 0.1f;
  hute.timeBeforeCreateUnit = 0.1f;
  for (glm::vec3 p : stepAndCollect(60 * 3, hute)) made.push_back(p);
  ASSERT_GE(made.size(), 26u);
  const std::vector<glm::vec3> expected = {
      {-7, 0, -7},
      {-4, 0, -7},
      {-1, 0, -7},
      {2, 0, -7},
      {5, 0, -7},
      {8, 0, -7},
      {-7, 0, -10},
      {-4, 0, -10},
      {-1, 0, -10},
      {2, 0, -10},
      {5, 0, -10},
      {8, 0, -10},
      {-7, 0, -13},
      {-4, 0, -13},
      {-1, 0, -13},
      {2, 0, -13},
      {5, 0, -13},
      {8, 0, -13},
      {-7, 0, -16},
      {-4, 0, -16},
      {-1, 0, -16},
      {2, 0, -16},
      {5, 0, -16},
      {8, 0, -16},
      // After four rows the first comes again: warriors stay by their hut.
      {-7, 0, -7},
      {-4, 0, -7}};
  made.resize(expected.size());
  EXPECT_THAT(made, ElementsAreArray(expected));
}

TEST_F(EnemyHut, MakesNoneForThePlayerNorWhileAnEnemyVillageIsAttackedNorWithoutAnInterval) {
  // The yard's own enemy hut goes first: the warriors counted are each case's hut's.
  h_.world().destroy(building("HuteEnemy").object());
  h_.step();
  struct Case {
    const char* what;
    int32_t side;
    float interval;
    bool villageEnemy, village;
    size_t made;
  };
  for (const Case& c :
       {Case{"enemy hut", 2, 1, false, false, 3}, Case{"in the own village", 2, 1, false, true, 3},
        Case{"attacking an enemy village", 2, 1, true, false, 0},
        Case{"player's hut", 1, 1, false, false, 0},
        Case{"no interval set", 2, 0, false, false, 0}}) {
    SCOPED_TRACE(c.what);
    GestionJeu::isVillageEnemyStatic = c.villageEnemy;
    GestionJeu::isVillageStatic = c.village;
    eng::Object& o = h_.world().instantiate(eng::Template::load("BatimentPrefab/HuteEnemy"));
    before_.insert(o.serial());
    auto& hute = *o.get<ControlBatimentHandler>();
    hute.numeroEquipe = c.side;
    hute.newUnitTime = c.interval;
    EXPECT_EQ(stepAndCollect(210, hute).size(), c.made);  // 3.5 s
    h_.world().destroy(o);
    h_.step();
  }
}

}  // namespace
}  // namespace vaskor::test
