// Agents on the crowd: orders, arrival, switching off, warps and facing.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/Navigation.h"
#include "tests/engine/nav/NavScenery.h"

namespace eng::test {
namespace {

// Flat ground 60 x 40 with a wall from z = -20 to z = 10 along x = 0: the way
// from west to east goes round its north end.
class Walk : public testing::Test {
 protected:
  void SetUp() override {
    addWalkable(h.world(), groundMesh({60, 40}, 4.0f));
    addWalkable(h.world(), boxMesh({2, 3, 30}), {0, 0, -5}, "Wall");
    nav.rebuild();
  }
  static bool inWall(glm::vec3 p) { return std::abs(p.x) < 1.0f && p.z < 10.0f; }

  Harness h;
  Navigation& nav = Navigation::of(h.world());
  const glm::vec3 west{-15, 0, -10}, east{15, 0, -10};
};

TEST_F(Walk, AgentGoesRoundAWallAndArrives) {
  NavMeshAgent& a = addAgent(h.world(), west);
  ASSERT_TRUE(a.isOnNavMesh());
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(a.remainingDistance(), 0.0f);

  ASSERT_TRUE(a.setDestination(east));
  EXPECT_TRUE(a.hasPath());
  // Exact at once: the whole way round the wall, not the straight 30.
  const float planned = pathLength(nav.findPath(west, east));
  EXPECT_NEAR(a.remainingDistance(), planned, 0.01f);
  EXPECT_GT(planned, 45.0f);

  float last = a.remainingDistance();
  bool crossed = false;
  const bool arrived = stepUntil(h, 30.0f, [&] {
    const glm::vec3 p = a.object().transform().position();
    crossed = crossed || inWall(p);
    EXPECT_LT(a.remainingDistance(), last + 0.2f) << "at " << p.x << ", " << p.z;
    last = a.remainingDistance();
    return a.remainingDistance() < 2.0f;
  });
  ASSERT_TRUE(arrived);
  EXPECT_FALSE(crossed);
  h.runSeconds(2.0);
  EXPECT_LT(flatDistance(a.object().transform().position(), east), 0.5f);
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(a.remainingDistance(), 0.0f);
  EXPECT_LT(glm::length(a.velocity()), 0.1f);
}

TEST_F(Walk, OrdersTakeTheNearestGround) {
  NavMeshAgent& a = addAgent(h.world(), west);
  // A point a little off the ground is taken to the ground under it.
  ASSERT_TRUE(a.setDestination({-15, 4, 5}));
  EXPECT_LT(glm::distance(a.destination(), glm::vec3(-15, 0, 5)), 0.2f);
  // Nothing within reach: refused, and the last order stands.
  EXPECT_FALSE(a.setDestination({-15, 50, 5}));
  EXPECT_FALSE(a.setDestination({200, 0, 0}));
  EXPECT_TRUE(a.hasPath());
  EXPECT_LT(glm::distance(a.destination(), glm::vec3(-15, 0, 5)), 0.2f);
}

TEST_F(Walk, ASwitchedOffAgentStandsStillAndSwitchedOnStandsOnTheMesh) {
  struct Case {
    const char* name;
    void (*set)(NavMeshAgent&, bool);
  } cases[] = {
      {"component", [](NavMeshAgent& a, bool on) { a.setEnabled(on); }},
      {"object", [](NavMeshAgent& a, bool on) { a.object().setActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshAgent& a = addAgent(h.world(), west);
    ASSERT_TRUE(a.setDestination(east));
    h.runSeconds(1.0);
    ASSERT_GT(glm::length(a.velocity()), 1.0f);

    c.set(a, false);
    const glm::vec3 held = a.object().transform().position();
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(a.remainingDistance(), 0.0f);
    EXPECT_FALSE(a.setDestination(east));
    h.runSeconds(1.0);
    EXPECT_EQ(a.object().transform().position(), held);

    c.set(a, true);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath());
    EXPECT_LT(flatDistance(a.nextPosition(), held), 0.01f);
    ASSERT_TRUE(a.setDestination(east));
    h.runSeconds(1.0);
    EXPECT_GT(flatDistance(a.object().transform().position(), held), 2.0f);
    h.world().destroy(a.object());
    h.step();
  }
}

TEST_F(Walk, AnAgentFarOffTheMeshRefusesOrders) {
  for (glm::vec3 at : {glm::vec3(0, 0, 80), glm::vec3(-15, 30, -10)}) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y << "," << at.z);
    NavMeshAgent& a = addAgent(h.world(), at);
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.setDestination(east));
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.0f);
    h.runSeconds(0.5);
    EXPECT_EQ(a.object().transform().position(), at);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    // Moved onto the ground by the game, it stands on the mesh.
    a.object().transform().setPosition(west);
    h.step();
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_TRUE(a.setDestination(east));
    h.world().destroy(a.object());
    h.step();
  }
}

TEST_F(Walk, WritingThePositionWarpsTheAgentAndItWalksOn) {
  NavMeshAgent& a = addAgent(h.world(), west);
  ASSERT_TRUE(a.setDestination(east));
  h.runSeconds(1.0);
  const glm::vec3 there{10, 0, 15};
  a.object().transform().setPosition(there);
  h.step();
  EXPECT_LT(flatDistance(a.nextPosition(), there), 0.5f);
  EXPECT_TRUE(a.hasPath());
  EXPECT_NEAR(a.remainingDistance(), pathLength(nav.findPath(a.nextPosition(), east)), 0.5f);
  ASSERT_TRUE(stepUntil(h, 20.0f, [&] { return !a.hasPath(); }));
  EXPECT_LT(flatDistance(a.object().transform().position(), east), 0.5f);

  // Turning the object is no warp; warp() moves it at once.
  a.object().transform().lookAt({0, 0, 100});
  h.step();
  EXPECT_LT(flatDistance(a.nextPosition(), east), 0.5f);
  EXPECT_TRUE(a.warp(west));
  EXPECT_LT(flatDistance(a.object().transform().position(), west), 0.01f);
  EXPECT_FALSE(a.warp({0, 0, 200}));
  EXPECT_TRUE(a.isOnNavMesh());
  EXPECT_LT(flatDistance(a.object().transform().position(), west), 0.01f);
}

// A unit leaving a mine is switched on, placed at the door and sent home in
// one call; whatever the order of those, it walks from the door.
TEST_F(Walk, APlaceAndAnOrderInOneFrameWalkFromTheNewPlace) {
  const glm::vec3 door{10, 0, 15};
  const glm::vec3 offMesh{0, 0, 80};
  using Switch = void (*)(NavMeshAgent&, bool);
  const Switch stayOn = nullptr;
  const Switch component = [](NavMeshAgent& a, bool on) { a.setEnabled(on); };
  const Switch object = [](NavMeshAgent& a, bool on) { a.object().setActive(on); };
  struct Case {
    const char* name;
    glm::vec3 from;
    Switch off;  // switched off before the call and on in it
    bool orderFirst;
  } cases[] = {
      {"switch on, place, order", west, component, false},
      {"switch on off the mesh, place, order", offMesh, component, false},
      {"show off the mesh, place, order", offMesh, object, false},
      {"place, order while on", west, stayOn, false},
      {"place from off the mesh, order", offMesh, stayOn, false},
      {"order, place", west, stayOn, true},
  };
  const float fromDoor = pathLength(nav.findPath(door, east));
  ASSERT_LT(fromDoor, 30.0f);  // far shorter than the way round the wall from the west
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshAgent& a = addAgent(h.world(), c.from);
    if (c.off) c.off(a, false);
    h.step();

    if (c.off) c.off(a, true);
    if (c.orderFirst) {
      EXPECT_TRUE(a.setDestination(east));
      a.object().transform().setPosition(door);
    } else {
      a.object().transform().setPosition(door);
      EXPECT_TRUE(a.setDestination(east));
      EXPECT_NEAR(a.remainingDistance(), fromDoor, 0.5f) << "planned from the old place";
    }
    h.step();
    EXPECT_TRUE(a.hasPath());
    EXPECT_LT(flatDistance(a.nextPosition(), door), 0.5f);
    EXPECT_NEAR(a.remainingDistance(), pathLength(nav.findPath(a.nextPosition(), east)), 0.5f);
    EXPECT_TRUE(stepUntil(h, 10.0f, [&] { return !a.hasPath(); }));
    EXPECT_LT(flatDistance(a.object().transform().position(), east), 0.5f);
    h.world().destroy(a.object());
    h.step();
  }
}

TEST_F(Walk, AgentFacesItsMotionAndKeepsAFacingGivenWhileStopped) {
  NavMeshAgent& a = addAgent(h.world(), {-25, 0, -10});
  ASSERT_TRUE(a.setDestination({-5, 0, -10}));
  h.runSeconds(1.5);
  EXPECT_GT(a.object().transform().forward().x, 0.95f);

  a.stop();
  h.runSeconds(1.0);
  EXPECT_TRUE(a.isStopped());
  EXPECT_TRUE(a.hasPath());
  EXPECT_LT(glm::length(a.velocity()), 0.01f);
  const glm::vec3 held = a.object().transform().position();
  EXPECT_GT(a.remainingDistance(), 1.0f);
  // Looking at a target while standing: the facing stays.
  a.object().transform().lookAt(held + glm::vec3(0, 0, 10));
  h.runSeconds(1.0);
  EXPECT_GT(a.object().transform().forward().z, 0.99f);
  EXPECT_EQ(a.object().transform().position(), held);

  a.resume();
  h.runSeconds(0.5);
  EXPECT_FALSE(a.isStopped());
  EXPECT_GT(glm::length(a.velocity()), 1.0f);
  // A new order walks a stopped agent on too.
  a.stop();
  h.runSeconds(1.0);
  ASSERT_TRUE(a.setDestination({-5, 0, -10}));
  EXPECT_FALSE(a.isStopped());
  ASSERT_TRUE(stepUntil(h, 10.0f, [&] { return !a.hasPath(); }));
  EXPECT_LT(flatDistance(a.object().transform().position(), {-5, 0, -10}), 0.5f);
}

TEST_F(Walk, TheCrowdRunsOnScaledTime) {
  NavMeshAgent& a = addAgent(h.world(), west);
  ASSERT_TRUE(a.setDestination(east));
  h.world().time().setTimeScale(0.0f);
  h.runSeconds(1.0);
  EXPECT_LT(flatDistance(a.object().transform().position(), west), 0.01f);
  h.world().time().setTimeScale(1.0f);
  h.runSeconds(1.0);
  EXPECT_GT(flatDistance(a.object().transform().position(), west), 2.0f);
}

// 800 units along a strip split by walls from alternate sides: a way of
// several hundred polygons, well past the crowd's own corridor of 256.
TEST(NavMeshAgentLong, AnOrderAcrossALargeMapArrives) {
  Harness h;
  h.world().create("Settings").add<NavMeshSettings>().tileSize = 8;
  addWalkable(h.world(), groundMesh({840, 60}, 20.0f));
  for (int i = -3; i <= 3; ++i) {
    const float side = (i % 2 == 0) ? 7.5f : -7.5f;
    addWalkable(h.world(), boxMesh({2, 3, 45}), {i * 100.0f, 0, side}, "Wall");
  }
  Navigation& nav = Navigation::of(h.world());
  nav.rebuild();
  const glm::vec3 from{-410, 0, 0}, to{410, 0, 0};
  NavMeshAgent& a = addAgent(h.world(), from, 40.0f);
  a.acceleration = 200.0f;
  ASSERT_TRUE(a.setDestination(to));
  EXPECT_GT(a.remainingDistance(), 850.0f);  // 820 straight, more round the walls
  EXPECT_NEAR(a.remainingDistance(), pathLength(nav.findPath(from, to)), 0.01f);
  ASSERT_TRUE(stepUntil(h, 60.0f, [&] { return a.remainingDistance() < 2.0f; }));
  EXPECT_LT(flatDistance(a.object().transform().position(), to), 2.0f);
}

}  // namespace
}  // namespace eng::test
