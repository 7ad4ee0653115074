// The level table's rules for hills, mine spots and the enemy's tower layouts:
// what the generator refuses with a readable message, and what it places.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levelgen/LevelScene.h"

namespace {

using levelgen::Json;

// The settings shared by every level built here; what a single test varies goes into the level
// instead.
const Json kTable = Json::parse(R"({
  "ground": {"center": [490, 430], "horizonSize": 4000, "color": [0.3, 0.5, 0.2, 1],
             "horizonColor": [0.3, 0.4, 0.2, 1]},
  "camera": {"height": 50, "pitch": 60, "fieldOfView": 50, "farClip": 900},
  "water": {"sheet": "Textures/Water", "tile": 12, "bank": 2.5, "margin": 1,
            "bankColor": [0.6, 0.5, 0.4, 1], "animation": {}}
})");

// A small level: the camps 240 apart, the road between them.
Json level() {
  return Json::parse(R"({
    "niveau": 2, "seed": 7, "playerStart": [347, 280], "peons": 1, "warriors": 0,
    "enemyBase": [560, 560], "enemyBaseSize": 40, "huts": [{"newUnitTime": 60}],
    "towers": 4, "enemyUnits": {}, "mines": 3, "woods": 2, "treesPerWood": 10,
    "groundSize": 640})");
}

// Builds the scene with just the two model names set in the templates. A refused level leaves as
// an exception, which failure() turns into text.
Json build(const Json& lvl) {
  levelgen::Templates templates;
  templates.treeModel = "Models/Pine";
  templates.mineModel = "Models/Mine";
  return levelgen::buildLevelScene(kTable, lvl, templates);
}

// Returns copies, so the result outlives a temporary scene such as named(build(lvl), "Mine"). An
// object without a name counts as "" and does not throw.
std::vector<Json> named(const Json& scene, const std::string& name) {
  std::vector<Json> out;
  for (const Json& o : scene.at("objects"))
    if (o.value("name", std::string()) == name) out.push_back(o);
  return out;
}

double x(const Json& o) {
  return o.at("transform").at("position").at(0).get<double>();
}
double z(const Json& o) {
  return o.at("transform").at("position").at(2).get<double>();
}

// Gives the refusal's message, or "" when the level was built. A search for the expected words
// then finds nothing in "", so a level wrongly accepted fails its test too.
std::string failure(const Json& lvl) {
  try {
    build(lvl);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// The small level plus one hill centred on (hx, hz), w by d in size, with a fixed yaw and height.
Json withHill(double hx, double hz, double w = 16, double d = 12) {
  Json lvl = level();
  lvl["hills"] = Json::array({{{"at", {hx, hz}}, {"size", {w, d}}, {"yaw", 20}, {"height", 5}}});
  return lvl;
}

TEST(LevelHills, OneInTheWayOfACampTheRoadOrTheWaterIsAnErrorInTheTable) {
  // Takes the fourth road piece of a level built without hills, so the hill below lands on the
  // road wherever the generator laid it.
  const Json road = named(build(level()), "Chemin").at(3);
  // The next test builds a larger hill alone at this same spot, so here it is the pond that causes
  // the refusal.
  Json inPond = withHill(640, 330);
  inPond["ponds"] = Json::array({{{"at", {640, 330}}, {"size", {20, 20}}}});
  struct Case {
    const char* what;
    Json lvl;
    const char* message;
  };
  const Case cases[] = {
      {"on the player's camp", withHill(350, 290), "lies in the way"},
      {"on the enemy's camp", withHill(560, 545), "lies in the way"},
      {"on the road", withHill(x(road), z(road)), "lies in the way"},
      {"in a pond", inPond, "lies in the way"},
      {"flat", withHill(640, 330, 16, 0), "needs a \"size\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(failure(c.lvl).find(c.message), std::string::npos) << failure(c.lvl);
  }
}

TEST(LevelHills, AClearHillIsAnObstacleOfItsSizeThatNothingElseStandsOn) {
  Json lvl = withHill(640, 330, 40, 24);
  // More mines and woods than the small level has, which gives them more chances to land on the
  // hill.
  lvl["mines"] = 8;
  lvl["woods"] = 6;
  const Json scene = build(lvl);
  const std::vector<Json> hills = named(scene, "Colline");
  ASSERT_EQ(hills.size(), 1u);
  const Json& h = hills[0];
  EXPECT_EQ(h.at("layer"), "Ignore Raycast");  // a tap sees through to the ground
  // The 40 by 24 size becomes scale 2 and 1.2, that is 20 units of size for each 1 of scale.
  EXPECT_EQ(h.at("transform").at("scale"), Json::array({2, 1, 1.2}));
  EXPECT_TRUE(h.at("components").contains("NavMeshObstacle"));
  for (const char* other : {"Mine", "SapinPrefab", "Rocher"})
    for (const Json& o : named(scene, other))
      EXPECT_GT(std::hypot(x(o) - 640, z(o) - 330), 12) << other << " on the hill";
}

TEST(LevelMines, ATableSpotPutsAMineThereOrSaysWhyNot) {
  Json lvl = level();
  lvl["mineSpots"] = Json::array({{600, 320}, {420, 520}});
  const std::vector<Json> mines = named(build(lvl), "Mine");
  // The level asks for three mines and the table names two spots. The spots go to the second and
  // third mine, and the first is placed without one.
  ASSERT_EQ(mines.size(), 3u);
  EXPECT_LT(std::hypot(x(mines[1]) - 600, z(mines[1]) - 320), 8);
  EXPECT_LT(std::hypot(x(mines[2]) - 420, z(mines[2]) - 520), 8);
  // Puts a 40 by 40 pond over the first spot: the level must now be refused, with the mine's
  // position in the message.
  lvl["ponds"] = Json::array({{{"at", {600, 320}}, {"size", {40, 40}}}});
  EXPECT_NE(failure(lvl).find("the mine at [600"), std::string::npos) << failure(lvl);
}

TEST(LevelWoods, ATableSpotGrowsTheSecondWoodThere) {
  Json lvl = level();
  lvl["woodSpots"] = Json::array({{640, 420}});
  int near = 0;
  for (const Json& t : named(build(lvl), "SapinPrefab"))
    if (std::hypot(x(t) - 640, z(t) - 420) < 20) ++near;
  // Equality checks both ways: a tree of this wood that strays beyond 20, or one of the first wood
  // that comes nearer, changes the count.
  EXPECT_EQ(near, 10);  // the whole wood of treesPerWood
}

TEST(LevelTowers, RingRoadAndFrontLayoutsPlaceEveryTower) {
  const std::vector<Json> road = named(build(level()), "Chemin");
  // Measures to the centres of the road pieces, not to their edges. With no road it returns 1e9,
  // which fails the limit of 16 below.
  auto nearestRoad = [&](const Json& t) {
    double best = 1e9;
    for (const Json& r : road) best = std::min(best, std::hypot(x(t) - x(r), z(t) - z(r)));
    return best;
  };
  for (const char* layout : {"front", "ring", "road"}) {
    SCOPED_TRACE(layout);
    Json lvl = level();
    lvl["towerLayout"] = layout;
    const Json scene = build(lvl);
    std::vector<Json> towers;
    // Towers are recognised by their template; an object that has none counts as "" and is passed
    // over.
    for (const Json& o : scene.at("objects"))
      if (o.value("template", std::string()) == "BatimentPrefab/TowerEnemy") towers.push_back(o);
    ASSERT_EQ(towers.size(), 4u);
    for (const Json& t : towers) {
      const double fromCamp = std::hypot(x(t) - 560, z(t) - 560);
      // A std::string compares characters, where two const char pointers would compare addresses.
      const std::string l = layout;
      if (l == "ring") {
        EXPECT_NEAR(fromCamp, 26, 0.2);
      } else if (l == "road") {
        EXPECT_GT(fromCamp, 28);  // out of the camp's earth, on the way in
        EXPECT_LT(nearestRoad(t), 16);
      } else {
        EXPECT_LT(fromCamp, 32);
      }
    }
  }
  // An unknown layout has to be refused with a message that names the key, not replaced by a
  // default.
  Json bad = level();
  bad["towerLayout"] = "everywhere";
  EXPECT_NE(failure(bad).find("towerLayout"), std::string::npos);
}

}  // namespace
