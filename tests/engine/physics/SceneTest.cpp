// Colliders and bodies from a scene file.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

TEST(PhysicsScene, FieldsLoadAndTheSceneIsInTheWorldAtOnce) {
  Harness h(50);
  h.load("PhysicsMine");
  Object* peon = h.find("Peon");
  ASSERT_TRUE(peon);
  auto* capsule = peon->get<CapsuleCollider>();
  auto* body = peon->get<Rigidbody>();
  ASSERT_TRUE(capsule && body);
  EXPECT_EQ(capsule->axis, CapsuleAxis::Z);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  EXPECT_FLOAT_EQ(body->mass, 2);
  EXPECT_EQ(capsule->attachedRigidbody(), body);
  EXPECT_FALSE(h.find("Peon/Sword")->get<Collider>()->inWorld());  // switched off in the file

  // The mine's sphere is centred 1 above its object: the peon's capsule reaches it.
  auto hit = Physics::of(h.world()).raycast({{10, 20, 10}, {0, -1, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "TriggerMine");
  EXPECT_NEAR(hit->point.y, 4.0f, 1e-3f);
  auto ground = Physics::of(h.world()).raycast({{0, 20, 0}, {0, -1, 0}}, 100, {1u << 12});
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->object->name(), "Terrain");

  // The mine's trigger meets the ground it stands in and the peon: two pairs a step.
  h.step(2);
  ContactProbe* mine = h.component<ContactProbe>("TriggerMine");
  EXPECT_EQ(mine->enters, 2);
  EXPECT_EQ(mine->stays, 4);
  EXPECT_EQ(mine->events[0], "enter Terrain");
  EXPECT_EQ(mine->events[2], "enter Peon");
}

}  // namespace
}  // namespace eng::test
