// Building the navigation mesh from walkable objects, and nearest-point queries.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/Navigation.h"
#include "tests/engine/nav/NavScenery.h"

namespace eng::test {
namespace {

float hills(float x, float z) {
  return 3.0f * std::sin(x * 0.08f) * std::cos(z * 0.06f);
}

TEST(NavMeshBuild, HillyGroundComesOutWalkableAtItsSurface) {
  Harness h;
  addWalkable(h.world(), groundMesh({200, 200}, 2.0f, hills));
  Navigation& nav = Navigation::of(h.world());
  nav.rebuild();
  ASSERT_GT(nav.polygonCount(), 0);
  for (float x = -90; x <= 90; x += 7.3f)
    for (float z = -90; z <= 90; z += 6.1f) {
      SCOPED_TRACE(testing::Message() << "at " << x << ", " << z);
      const std::optional<glm::vec3> p = nav.samplePosition({x, hills(x, z) + 0.5f, z}, 1.0f);
      ASSERT_TRUE(p);
      EXPECT_NEAR(p->x, x, 0.01f);
      EXPECT_NEAR(p->z, z, 0.01f);
      EXPECT_NEAR(p->y, hills(x, z), 0.4f);
    }
}

// Only faces that look up are ground; a mirroring transform keeps them up.
TEST(NavMeshBuild, OnlyUpwardFacesAreGround) {
  struct Case {
    const char* name;
    bool turnFacesDown;
    glm::vec3 scale;
    bool ground;
  } cases[] = {
      {"as made", false, {1, 1, 1}, true},
      {"mirrored", false, {-1, 1, 1}, true},
      {"faces down", true, {1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    LogCapture log;
    auto mesh = std::make_shared<Mesh>(*groundMesh({40, 40}, 4.0f));
    if (c.turnFacesDown)
      for (size_t i = 0; i < mesh->indices.size(); i += 3)
        std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
    addWalkable(h.world(), mesh).transform().setLocalScale(c.scale);
    Navigation& nav = Navigation::of(h.world());
    nav.rebuild();
    EXPECT_EQ(nav.hasMesh(), c.ground);
    EXPECT_EQ(nav.samplePosition({5, 0, 5}, 1.0f).has_value(), c.ground);
    EXPECT_EQ(log.contains("Navigation#rebuild: no walkable ground"), !c.ground);
  }
}

TEST(NavMeshBuild, SamplePositionFindsGroundOnlyWithinTheDistance) {
  Harness h;
  addWalkable(h.world(), groundMesh({40, 40}, 4.0f));
  Navigation& nav = Navigation::of(h.world());
  struct Case {
    glm::vec3 point;
    float distance;
    std::optional<glm::vec3> found;
  } cases[] = {
      {{3, 0.5f, 2}, 1.0f, glm::vec3(3, 0, 2)},
      {{3, 3, 2}, 1.0f, std::nullopt},  // too high above it
      {{3, 3, 2}, 5.0f, glm::vec3(3, 0, 2)},
      {{3, -0.7f, 2}, 1.0f, glm::vec3(3, 0, 2)},  // just under it
      {{25, 0, 0}, 1.0f, std::nullopt},           // beyond the edge
      {{3, 0, 2}, -1.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.point.x << "," << c.point.y << "," << c.point.z << " within " << c.distance);
    const std::optional<glm::vec3> p = nav.samplePosition(c.point, c.distance);
    ASSERT_EQ(p.has_value(), c.found.has_value());
    if (p) {
      EXPECT_LT(glm::distance(*p, *c.found), 0.15f);  // within half a cell
    }
  }
  // Off the rim the nearest ground is the mesh's edge, a radius (and the rim
  // cell) in from the rim.
  const std::optional<glm::vec3> edge = nav.samplePosition({20.5f, 0, 0}, 2.0f);
  ASSERT_TRUE(edge);
  EXPECT_GE(edge->x, 18.5f);
  EXPECT_LE(edge->x, 19.5f);
}

TEST(NavMeshBuild, SettingsSetTheClearanceFromTheRim) {
  for (float radius : {0.5f, 4.0f}) {
    SCOPED_TRACE(radius);
    Harness h;
    addWalkable(h.world(), groundMesh({40, 40}, 4.0f));
    h.world().create("Settings").add<NavMeshSettings>().agentRadius = radius;
    Navigation& nav = Navigation::of(h.world());
    nav.rebuild();
    EXPECT_EQ(nav.samplePosition({18, 0, 0}, 0.5f).has_value(), radius < 2.0f);
  }
}

// A scene's agents, enabled while it loads, stand on the mesh built at its load.
TEST(NavMeshBuild, SceneLoadBuildsTheMeshAndPlacesItsAgents) {
  Harness h;
  Object& ground = addWalkable(h.world(), groundMesh({40, 40}, 4.0f));
  h.world().keepAlive(ground);
  h.load("NavWalkers");
  auto* a = h.component<NavMeshAgent>("WalkerA");
  auto* b = h.component<NavMeshAgent>("WalkerB");
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_TRUE(b->isOnNavMesh());
  EXPECT_FLOAT_EQ(a->radius, 0.6f);
  EXPECT_TRUE(a->setDestination({-5, 0, 10}));
  h.runSeconds(0.5);
  EXPECT_GT(a->object().transform().position().z, 0.5f);

  // The next scene has no ground: its agents stay off the mesh.
  h.world().destroy(ground);
  h.step();
  h.load("NavWalkers");
  a = h.component<NavMeshAgent>("WalkerA");
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->isOnNavMesh());
  EXPECT_FALSE(Navigation::of(h.world()).hasMesh());
}

}  // namespace
}  // namespace eng::test
