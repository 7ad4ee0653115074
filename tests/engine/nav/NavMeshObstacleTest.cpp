// Obstacles cut at run time: agents go round them, and the way opens again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/Navigation.h"
#include "tests/engine/nav/NavScenery.h"

namespace eng::test {
namespace {

NavMeshObstacle& addObstacle(World& world, glm::vec3 position, glm::vec3 size) {
  Object& o = world.create("Building");
  o.transform().setPosition(position);
  NavMeshObstacle& ob = o.add<NavMeshObstacle>();
  ob.size = size;
  ob.center = {0, size.y * 0.5f, 0};  // standing on the ground
  return ob;
}

bool inBox(glm::vec3 p, glm::vec3 center, glm::vec3 size) {
  return std::abs(p.x - center.x) < size.x * 0.5f && std::abs(p.z - center.z) < size.z * 0.5f;
}

TEST(NavMeshObstacle, AddedOnTheWayTheAgentGoesRound) {
  Harness h;
  addWalkable(h.world(), groundMesh({80, 80}, 8.0f));
  Navigation& nav = Navigation::of(h.world());
  nav.rebuild();
  const glm::vec3 from{0, 0, -30}, to{0, 0, 30}, box{12, 3, 4};
  NavMeshAgent& a = addAgent(h.world(), from);
  ASSERT_TRUE(a.setDestination(to));
  h.runSeconds(1.0);
  const float straight = a.remainingDistance();

  NavMeshObstacle& ob = addObstacle(h.world(), {0, 0, 0}, box);
  EXPECT_FALSE(ob.isCarving());  // cut at the next phase or query
  EXPECT_GT(pathLength(nav.findPath(from, to)), 61.0f);
  EXPECT_TRUE(ob.isCarving());
  // Its path was cut: it is planned again at once, round the box.
  EXPECT_GT(a.remainingDistance(), straight + 1.0f);

  bool entered = false;
  ASSERT_TRUE(stepUntil(h, 20.0f, [&] {
    entered = entered || inBox(a.object().transform().position(), {0, 0, 0}, box);
    return !a.hasPath();
  }));
  EXPECT_FALSE(entered);
  EXPECT_LT(flatDistance(a.object().transform().position(), to), 0.5f);
}

// A wall across the ground with one gap, which the obstacle closes: the goal
// is out of reach until the obstacle goes.
TEST(NavMeshObstacle, RemovedItOpensTheWay) {
  struct Case {
    const char* name;
    void (*remove)(NavMeshObstacle&);
  } cases[] = {
      {"switched off", [](NavMeshObstacle& o) { o.setEnabled(false); }},
      {"destroyed", [](NavMeshObstacle& o) { o.world().destroy(o.object()); }},
      {"moved away",
       [](NavMeshObstacle& o) {
         o.transform().setPosition({30, 0, 30});
       }},
      {"carving nothing", [](NavMeshObstacle& o) { o.carve = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    addWalkable(h.world(), groundMesh({80, 80}, 8.0f));
    addWalkable(h.world(), boxMesh({37, 3, 2}), {-21.5f, 0, 0}, "WallWest");
    addWalkable(h.world(), boxMesh({37, 3, 2}), {21.5f, 0, 0}, "WallEast");
    Navigation& nav = Navigation::of(h.world());
    nav.rebuild();
    const glm::vec3 from{0, 0, -20}, to{0, 0, 20};
    const float open = pathLength(nav.findPath(from, to));
    NavMeshObstacle& ob = addObstacle(h.world(), {0, 0, 0}, {8, 3, 4});
    // Out of reach: the way ends at the wall, short of the goal.
    const std::vector<glm::vec3> blocked = nav.findPath(from, to);
    ASSERT_FALSE(blocked.empty());
    EXPECT_LT(blocked.back().z, -1.0f);

    NavMeshAgent& a = addAgent(h.world(), from);
    ASSERT_TRUE(a.setDestination(to));
    EXPECT_LT(a.remainingDistance(), open - 10.0f);
    h.runSeconds(1.0);
    c.remove(ob);
    h.step();
    EXPECT_NEAR(pathLength(nav.findPath(from, to)), open, 0.01f);
    ASSERT_TRUE(stepUntil(h, 20.0f, [&] { return !a.hasPath(); }));
    EXPECT_LT(flatDistance(a.object().transform().position(), to), 0.5f);
  }
}

// A building put down on a standing unit pushes it out onto the ground left.
TEST(NavMeshObstacle, PlacedOnAnAgentItStepsOff) {
  Harness h;
  addWalkable(h.world(), groundMesh({80, 80}, 8.0f));
  Navigation::of(h.world()).rebuild();
  NavMeshAgent& a = addAgent(h.world(), {0.5f, 0, 0.5f});
  h.step();
  addObstacle(h.world(), {0, 0, 0}, {4, 3, 4});
  h.runSeconds(0.5);
  EXPECT_TRUE(a.isOnNavMesh());
  EXPECT_FALSE(inBox(a.object().transform().position(), {0, 0, 0}, {4, 3, 4}));
  EXPECT_TRUE(a.setDestination({20, 0, 0}));
}

// A box wider than the mesh's tiles, whichever way it is turned, is cut
// whole: no ground is left inside it, and the ground round it stays.
TEST(NavMeshObstacle, ABoxOverManyTilesIsCutWholeWhicheverWayItIsTurned) {
  for (float yaw : {0.0f, 30.0f, 90.0f, -60.0f, 160.0f}) {
    SCOPED_TRACE(yaw);
    Harness h;
    addWalkable(h.world(), groundMesh({240, 240}, 8.0f));
    Navigation& nav = Navigation::of(h.world());
    nav.rebuild();
    const glm::vec3 box{100, 3, 16};  // about three tiles by a half
    NavMeshObstacle& ob = addObstacle(h.world(), {4, 0, -6}, box);
    ob.transform().setLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    h.step();
    const Transform& t = ob.transform();
    for (float u = -0.45f; u <= 0.45f; u += 0.05f)
      for (float v : {-0.4f, 0.0f, 0.4f}) {
        const glm::vec3 inside = t.transformPoint({u * box.x, 0, v * box.z});
        EXPECT_FALSE(nav.samplePosition(inside, 0.3f).has_value())
            << "ground at " << u << ", " << v << " of the box";
      }
    // Beyond the widened sides and ends.
    for (glm::vec3 local : {glm::vec3(0, 0, box.z / 2 + 2), glm::vec3(0, 0, -box.z / 2 - 2),
                            glm::vec3(box.x / 2 + 2, 0, 0), glm::vec3(-box.x / 2 - 2, 0, 0)})
      EXPECT_TRUE(nav.samplePosition(t.transformPoint(local), 0.3f).has_value())
          << "no ground at " << local.x << ", " << local.z << " beside the box";
  }
}

}  // namespace
}  // namespace eng::test
