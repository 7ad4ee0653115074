// The enemy hut's warriors: their pace and the rows they stand in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/Navigation.h"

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
      // The rows go on along -z; only a place off the ground is moved.
      {-7, 0, -19},
      {-4, 0, -19}};
  made.resize(expected.size());
  EXPECT_THAT(made, ElementsAreArray(expected));
}

// A hut near the corner of a 40 x 40 ground: its first row reaches past the
// edge along x and its third past the edge along -z.
TEST_F(EnemyHut, AWarriorWhosePlaceIsOffTheGroundStandsAtTheNearestPointOnIt) {
  h_.load("HutAtTheEdge");
  for (eng::Object* r : h_.world().roots()) before_.insert(r->serial());
  ControlBatimentHandler& hute = building("HuteEnemy");  // at (15, 0, -8), every 0.1 s
  const glm::vec3 at = hute.object().transform().position();
  std::vector<glm::vec3> made = stepAndCollect(60 * 3, hute);
  ASSERT_GE(made.size(), 18u);
  eng::Navigation& nav = eng::Navigation::of(h_.world());
  // The mesh keeps a unit's radius off the rim of the ground, rounded to its
  // cells (0.5).
  const float edge = 20 - eng::NavMeshSettings{}.agentRadius;
  const float cell = eng::NavMeshSettings{}.cellSize;
  for (size_t i = 0; i < 18; ++i) {
    const glm::vec3 laid(-7 + 3 * static_cast<float>(i % 6), 0, -7 - 3 * static_cast<float>(i / 6));
    const glm::vec3 wanted = at + laid;
    const glm::vec3 placed = at + made[i];
    SCOPED_TRACE(testing::Message()
                 << "warrior " << i << " laid at " << wanted.x << ", " << wanted.z);
    if (std::abs(wanted.x) < edge && std::abs(wanted.z) < edge) {
      EXPECT_EQ(made[i], laid);  // on the ground: the rows' own place
    } else {
      EXPECT_NEAR(placed.x, std::clamp(wanted.x, -edge, edge), cell + 0.05f);
      EXPECT_NEAR(placed.z, std::clamp(wanted.z, -edge, edge), cell + 0.05f);
      EXPECT_TRUE(nav.samplePosition(placed, 0.2f).has_value());
    }
  }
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
