// Coordinates: left-handed, y up, z forward; Euler order roll, pitch, yaw.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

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

// A write stamps only the transform written; what stands below works out its
// place when read, so a read after any write above it sees the new place.
TEST(Coordinates, DescendantsReadTheLatestPlaceOfEverythingAboveThem) {
  World world;
  Object& other = world.create("other");  // settled before anything below moves
  other.transform().setPosition({0, 10, 0});
  (void)other.transform().localToWorld();
  Object& root = world.create("root");
  Object& mid = world.create("mid", &root);
  Object& leaf = world.create("leaf", &mid);
  mid.transform().setLocalPosition({0, 0, 1});
  leaf.transform().setLocalPosition({0, 0, 1});
  expectNear(leaf.transform().position(), {0, 0, 2});

  expectNear(leaf.transform().inverseTransformPoint({0, 0, 3}), {0, 0, 1});
  root.transform().setPosition({5, 0, 0});
  expectNear(leaf.transform().position(), {5, 0, 2});
  expectNear(leaf.transform().inverseTransformPoint({5, 0, 3}), {0, 0, 1});
  root.transform().setEulerAngles({0, 90, 0});
  expectNear(leaf.transform().position(), {7, 0, 0});  // read before mid is
  expectNear(mid.transform().position(), {6, 0, 0});
  root.transform().setLocalScale({2, 2, 2});
  expectNear(mid.transform().transformPoint({0, 0, 1}), {9, 0, 0});
  mid.transform().setLocalRotation(eulerToQuat({0, -90, 0}));
  expectNear(leaf.transform().position(), {7, 0, 2});
  expectNear(leaf.transform().inverseTransformPoint({7, 0, 4}), {0, 0, 1});
  expectNear(leaf.transform().forward(), {0, 0, 1});

  mid.setParent(&other, false);  // keeps its local place under the new parent
  expectNear(leaf.transform().position(), {-1, 10, 1});
  expectNear(leaf.transform().inverseTransformPoint({-1, 10, 2}), {1, 0, 0});
  expectNear(glm::vec3(leaf.transform().localToWorld()[3]), {-1, 10, 1});
  mid.setParent(&root);  // keeps its world place
  expectNear(leaf.transform().position(), {-1, 10, 1});
  root.transform().translate({0, 1, 0}, Space::World);
  expectNear(leaf.transform().position(), {-1, 11, 1});
}

// What followers of a transform compare (a navigation agent, a collider): it
// moves with every write to the transform or above it and with a new parent,
// and with nothing else.
TEST(Coordinates, TheChangeSerialMovesOnEveryWriteAboveAndOnNothingElse) {
  World world;
  Object& root = world.create("root");
  Object& mid = world.create("mid", &root);
  Object& leaf = world.create("leaf", &mid);
  Object& sibling = world.create("sibling", &root);
  Object& other = world.create("other");
  uint64_t seen = leaf.transform().changeSerial();
  auto moved = [&] {
    const uint64_t now = leaf.transform().changeSerial();
    const bool changed = now != seen;
    seen = now;
    return changed;
  };
  Transform &r = root.transform(), &m = mid.transform(), &l = leaf.transform();
  const struct {
    const char* what;
    std::function<void()> write;
  } writes[] = {
      {"root position", [&] { r.setPosition(glm::vec3(1, 2, 3)); }},
      {"mid rotation", [&] { m.setLocalRotation(eulerToQuat(glm::vec3(0, 30, 0))); }},
      {"root scale", [&] { r.setLocalScale(glm::vec3(2)); }},
      {"leaf position", [&] { l.setLocalPosition(glm::vec3(0, 1, 0)); }},
      {"root both", [&] { r.setPositionAndRotation(glm::vec3(4, 0, 0), glm::quat(1, 0, 0, 0)); }},
      {"root turned", [&] { r.rotate(glm::vec3(0, 10, 0)); }},
      {"mid to the top", [&] { mid.setParent(nullptr, false); }},
      {"mid under other", [&] { mid.setParent(&other, false); }},
      {"other position", [&] { other.transform().setPosition(glm::vec3(0, 0, 9)); }},
      {"mid back under root", [&] { mid.setParent(&root); }},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    w.write();
    EXPECT_TRUE(moved());
    // Reads, and writes beside it, leave it.
    (void)leaf.transform().localToWorld();
    (void)mid.transform().rotation();
    sibling.transform().setLocalPosition({0, 0, 1});
    if (mid.parent() != &other) other.transform().setLocalScale({1, 1, 1});
    EXPECT_FALSE(moved());
  }
}

// Both in one write, with exactly the values of the two writes one after the other.
TEST(Coordinates, SetPositionAndRotationWritesWhatTheTwoWritesWould) {
  World world;
  Object& parent = world.create("parent");
  parent.transform().setPosition({3, -1, 2});
  parent.transform().setEulerAngles({10, 70, 5});
  parent.transform().setLocalScale({2, 0.5f, 1.5f});
  for (Object* up : {static_cast<Object*>(nullptr), &parent}) {
    Object& two = world.create("two", up);
    Object& one = world.create("one", up);
    const glm::vec3 p{4, 5, -6};
    const glm::quat q = eulerToQuat({20, 200, 35}) * 1.5f;  // not normalised
    two.transform().setPosition(p);
    two.transform().setRotation(q);
    one.transform().setPositionAndRotation(p, q);
    EXPECT_EQ(one.transform().localPosition(), two.transform().localPosition());
    EXPECT_EQ(one.transform().localRotation(), two.transform().localRotation());
    EXPECT_EQ(one.transform().localToWorld(), two.transform().localToWorld());
  }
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
