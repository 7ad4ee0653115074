// Rigid bodies: gravity, collisions with the ground, forces, kinematic bodies, the step clock.
#include <gtest/gtest.h>

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

constexpr int oneStepPerFrame = 50;

enum class Ground { Box, Mesh };

class FallingBody : public testing::TestWithParam<Ground> {};

// A box dropped from 3 units falls, lands once and rests on the ground; the
// body and the ground each get one collision enter, seen from their own side.
TEST_P(FallingBody, CollisionEnterOnceOnEachSideThenRests) {
  Harness h(oneStepPerFrame);
  Object& ground = h.world().create("Ground");
  probeOf(ground);
  if (GetParam() == Ground::Box) {
    ground.transform().setPosition({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {40, 1, 40};
  } else {
    ground.add<MeshFilter>().mesh = primitives::plane(40, 4);
    ground.add<MeshCollider>();
  }
  Object& crate = boxObject(h.world(), "Crate", {0, 3, 0}, {1, 1, 1});
  Rigidbody& body = crate.add<Rigidbody>();
  body.mass = 2;

  h.step(10);  // 0.2 s of free fall
  const float t = 0.2f;
  EXPECT_NEAR(crate.transform().position().y, 3 - 0.5f * 9.81f * t * t, 0.05f);
  EXPECT_NEAR(body.velocity().y, -9.81f * t, 0.01f);
  h.step(140);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.01f);

  ContactProbe& onCrate = probeOf(crate);
  ContactProbe& onGround = probeOf(ground);
  ASSERT_EQ(onCrate.collisions, 1);
  EXPECT_EQ(onGround.collisions, 1);
  EXPECT_EQ(onCrate.stays + onCrate.enters, 0);  // solids get no trigger hooks
  const Collision& c = *onCrate.lastCollision;
  EXPECT_EQ(c.collider, ground.get<Collider>());
  EXPECT_EQ(c.object, &ground);
  EXPECT_TRUE(c.rigidbody.empty());
  EXPECT_GE(c.contactCount, 1);
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground toward the crate
  EXPECT_GT(c.relativeVelocity.y, 5.0f);             // the ground comes up at it
  const Collision& g = *onGround.lastCollision;
  EXPECT_EQ(g.object, &crate);
  EXPECT_EQ(g.rigidbody, &body);
  EXPECT_NEAR(g.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_LT(g.relativeVelocity.y, -5.0f);

  // Lifted and dropped again, it lands anew.
  crate.transform().translate({0, 1, 0}, Space::World);
  h.step(50);
  EXPECT_EQ(onCrate.collisions, 2);
}

INSTANTIATE_TEST_SUITE_P(Physics, FallingBody, testing::Values(Ground::Box, Ground::Mesh),
                         [](const auto& info) {
                           return std::string(info.param == Ground::Box ? "OnABox" : "OnAMesh");
                         });

struct ForceCase {
  const char* name;
  ForceMode mode;
  float afterCall;   // velocity x right after addForce (before any step)
  float afterSteps;  // velocity x after the next steps
};

class ForceOnce : public testing::TestWithParam<ForceCase> {};

// A force of 10 N on 2 kg, applied once: forces act on the next step only,
// impulses and velocity changes at once.
TEST_P(ForceOnce, ActsOnExactlyOneStep) {
  const ForceCase& c = GetParam();
  Harness h;  // 60 frames a second: some frames have no step
  Object& ball = h.world().create("Ball");
  ball.add<SphereCollider>();
  Rigidbody& body = ball.add<Rigidbody>();
  body.mass = 2;
  body.useGravity = false;
  body.addForce({10, 0, 0}, c.mode);
  EXPECT_NEAR(body.velocity().x, c.afterCall, 1e-5f);
  while (stepsOf(h.world()) < 1) h.step();
  EXPECT_NEAR(body.velocity().x, c.afterSteps, 1e-5f);
  while (stepsOf(h.world()) < 5) h.step();
  EXPECT_NEAR(body.velocity().x, c.afterSteps, 1e-5f);
  EXPECT_NEAR(ball.transform().position().x, c.afterSteps * 0.1f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ForceOnce,
    testing::Values(ForceCase{"Force", ForceMode::Force, 0, 10.0f / 2 * 0.02f},
                    ForceCase{"Acceleration", ForceMode::Acceleration, 0, 10.0f * 0.02f},
                    ForceCase{"Impulse", ForceMode::Impulse, 5, 5},
                    ForceCase{"VelocityChange", ForceMode::VelocityChange, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bodies, DragDividesTheVelocityAtEveryStep) {
  Harness h(oneStepPerFrame);
  Object& o = h.world().create("Fireball");
  Rigidbody& body = o.add<Rigidbody>();
  body.useGravity = false;
  body.drag = 5;
  body.setVelocity({0, 0, 10});
  h.step(3);
  EXPECT_NEAR(body.velocity().z, 10 / std::pow(1 + 5 * 0.02f, 3.0f), 1e-3f);
}

// A kinematic body goes where its transform is put and pushes a dynamic one
// out of its way; gravity and forces leave it alone.
TEST(Bodies, KinematicBodyFollowsItsTransformAndPushes) {
  Harness h(oneStepPerFrame);
  Object& pusher = boxObject(h.world(), "Pusher", {-2, 0.5f, 0}, {1, 1, 1});
  Rigidbody& kinematic = pusher.add<Rigidbody>();
  kinematic.isKinematic = true;
  kinematic.addForce({0, 1000, 0});
  Object& crate = boxObject(h.world(), "Crate", {0, 0.5f, 0}, {1, 1, 1});
  crate.add<Rigidbody>().useGravity = false;
  for (int i = 0; i < 30; ++i) {
    pusher.transform().translate({0.1f, 0, 0}, Space::World);
    h.step();
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);
  EXPECT_GT(crate.transform().position().x, 1.5f);   // shoved ahead of it
  EXPECT_NEAR(kinematic.velocity().x, 5.0f, 0.01f);  // 0.1 a step
  EXPECT_EQ(probeOf(crate).collisions, 1);
}

// Writing a dynamic body's transform moves it there at the next step and keeps its velocity.
TEST(Bodies, WritingTheTransformOfADynamicBodyTeleportsIt) {
  Harness h(oneStepPerFrame);
  Object& o = h.world().create("Arrow");
  Rigidbody& body = o.add<Rigidbody>();
  body.useGravity = false;
  body.setVelocity({10, 0, 0});
  h.step();
  o.transform().setPosition({0, 10, 0});
  h.step();
  EXPECT_NEAR(o.transform().position().x, 0.2f, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 10.0f, 1e-4f);
  // Switched off and on, it keeps its velocity.
  body.setEnabled(false);
  body.setEnabled(true);
  EXPECT_NEAR(body.velocity().x, 10.0f, 1e-4f);
}

// Removing the rigid body leaves its colliders static where they are.
TEST(Bodies, CollidersOfARemovedBodyStayAsStaticColliders) {
  Harness h(oneStepPerFrame);
  Object& crate = boxObject(h.world(), "Crate", {0, 5, 0}, {1, 1, 1});
  Rigidbody& body = crate.add<Rigidbody>();
  Collider& box = *crate.get<Collider>();
  EXPECT_EQ(box.attachedRigidbody(), &body);
  h.step(5);
  body.setEnabled(false);
  EXPECT_TRUE(box.attachedRigidbody().empty());
  const float y = crate.transform().position().y;
  h.step(5);
  EXPECT_EQ(crate.transform().position().y, y);
  ContactProbe& trigger = probeOf(boxObject(h.world(), "Zone", {0, y, 0}, {2, 2, 2}, true));
  h.step();
  EXPECT_EQ(trigger.stays, 1);
}

// An arrow: a rigid body whose only collider is a trigger flies into a unit
// without a rigid body; both hear of it, and the arrow is not stopped.
TEST(Bodies, AFlyingTriggerBodyTouchesAUnit) {
  Harness h(oneStepPerFrame);
  Object& arrow = boxObject(h.world(), "Arrow", {-5, 1, 0}, {1, 0.2f, 0.2f}, true);
  Rigidbody& body = arrow.add<Rigidbody>();
  body.useGravity = false;
  body.setVelocity({25, 0, 0});  // half a unit a step
  ContactProbe& unit = probeOf(boxObject(h.world(), "Unit", {0, 1, 0}, {1, 2, 1}));
  h.step(20);
  EXPECT_EQ(unit.enters, 1);
  EXPECT_EQ(unit.exits, 1);
  EXPECT_EQ(probeOf(arrow).enters, 1);
  EXPECT_EQ(unit.collisions, 0);
  EXPECT_NEAR(arrow.transform().position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(body.velocity().x, 25.0f, 1e-4f);
}

// A collider moved under a rigid body's object joins that body at the next step.
TEST(Bodies, AColliderReparentedUnderABodyJoinsIt) {
  Harness h(oneStepPerFrame);
  Object& cart = h.world().create("Cart");
  cart.transform().setPosition({0, 5, 0});
  Rigidbody& body = cart.add<Rigidbody>();
  body.useGravity = false;
  Object& load = boxObject(h.world(), "Load", {0, 5, 2}, {1, 1, 1});
  Collider& box = *load.get<Collider>();
  EXPECT_TRUE(box.attachedRigidbody().empty());
  load.setParent(&cart);
  h.step();
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_EQ(&box.owner(), &cart);
  body.setVelocity({0, 0, 10});
  h.step(5);
  EXPECT_NEAR(load.transform().position().z, 3.0f, 1e-3f);  // carried along
  auto hit = Physics::of(h.world()).raycast({{0, 20, 3}, {0, -1, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
  EXPECT_EQ(hit->object, &cart);
  EXPECT_EQ(hit->rigidbody, &body);
}

// Steps come from scaled time: 5 in 6 frames of 1/60 s, none while paused,
// at most 8 in a frame however long it was.
TEST(Bodies, StepsFollowScaledTimeAndAreCapped) {
  Harness h;
  Physics& physics = Physics::of(h.world());
  h.step(6);
  EXPECT_EQ(physics.stepCount(), 5u);
  h.world().time().setTimeScale(0);
  h.step(6);
  EXPECT_EQ(physics.stepCount(), 5u);
  h.world().time().setTimeScale(1);
  h.world().step(1.0f);  // clamped to a third of a second, still more than 8 steps
  EXPECT_EQ(physics.stepCount(), 5u + Physics::maxStepsPerFrame);
  h.step(6);
  EXPECT_EQ(physics.stepCount(), 5u + Physics::maxStepsPerFrame + 5u);
}

}  // namespace
}  // namespace eng::test
