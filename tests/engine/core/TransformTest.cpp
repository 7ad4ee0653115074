// Coordinates: left-handed, y up, z forward; Euler order roll, pitch, yaw.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/support/Harness.h"

namespace eng::test {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(Coordinates, AxesOfAnUnturnedObject) {
  World world;
  Object& o = world.create("o");
  expectNear(o.transform().forward(), {0, 0, 1});
  expectNear(o.transform().right(), {1, 0, 0});
  expectNear(o.transform().up(), {0, 1, 0});
}

TEST(Coordinates, PitchTiltsForwardDownAndYawTurnsItTowardPlusX) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward;
  } cases[] = {
      {{60, 0, 0}, {0, -0.866f, 0.5f}},  // a camera at pitch 60
      {{0, 90, 0}, {1, 0, 0}},           {{0, -90, 0}, {-1, 0, 0}},
      {{0, 0, 45}, {0, 0, 1}},            // roll leaves forward alone
      {{90, 90, 0}, {0, -1, 0}},          // yaw after pitch: still straight down
      {{30, 90, 0}, {0.866f, -0.5f, 0}},  // pitch applies before yaw
  };
  World world;
  Object& o = world.create("o");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    o.transform().setEulerAngles(c.euler);
    expectNear(o.transform().forward(), c.forward);
  }
}

TEST(Coordinates, RollIsAppliedFirst) {
  World world;
  Object& o = world.create("o");
  o.transform().setEulerAngles({0, 90, 90});
  // Roll turns right to up and up to -x; yaw then turns -x to +z.
  expectNear(o.transform().right(), {0, 1, 0});
  expectNear(o.transform().up(), {0, 0, 1});
}

TEST(Coordinates, EulerAnglesReadBackInZeroTo360) {
  World world;
  Object& o = world.create("o");
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(-30, -45, 350), glm::vec3(80, 270, 5)}) {
    o.transform().setEulerAngles(e);
    const glm::vec3 back = o.transform().eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    Object& twin = world.create("twin");
    twin.transform().setEulerAngles(back);
    expectNear(twin.transform().forward(), o.transform().forward());
    expectNear(twin.transform().up(), o.transform().up());
  }
}

TEST(Coordinates, LookAtPointsForwardAtTheTarget) {
  World world;
  Object& o = world.create("o");
  o.transform().setPosition({1, 2, 3});
  o.transform().lookAt({4, 2, 7});
  expectNear(o.transform().forward(), glm::normalize(glm::vec3(3, 0, 4)));
  expectNear(o.transform().up(), {0, 1, 0});
  o.transform().lookAt({1, -5, 3});  // straight down must not break
  expectNear(o.transform().forward(), {0, -1, 0});
}

TEST(Coordinates, ChildFollowsParentInWorldSpace) {
  World world;
  Object& parent = world.create("parent");
  Object& child = world.create("child", &parent);
  child.transform().setLocalPosition({0, 0, 2});
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  expectNear(child.transform().position(), {14, 0, 0});
  child.transform().setPosition({10, 0, -4});
  expectNear(child.transform().localPosition(), {2, 0, 0});
  child.setParent(nullptr);  // keeps its world place
  expectNear(child.transform().position(), {10, 0, -4});
}

TEST(Coordinates, TranslateAndRotateInSelfAndWorldSpace) {
  World world;
  Object& o = world.create("o");
  o.transform().setEulerAngles({0, 90, 0});
  o.transform().translate({0, 0, 1});  // along its own forward, +x
  expectNear(o.transform().position(), {1, 0, 0});
  o.transform().translate({0, 0, 1}, Space::World);
  expectNear(o.transform().position(), {1, 0, 1});
  o.transform().rotate({0, 90, 0});
  expectNear(o.transform().forward(), {0, 0, -1});
}

}  // namespace
}  // namespace eng::test
