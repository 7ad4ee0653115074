// The world's end: colliders made by destruction hooks leave the physics world first.
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

// Leaves `more` generations of rubble with a collider when destroyed.
class Crumbles : public Behaviour {
 public:
  static inline int destroyed = 0;
  int more = 0;
  void onDestroy() override {
    ++destroyed;
    if (more == 0) return;
    Object& rubble = world().create("Rubble");
    rubble.add<BoxCollider>();
    rubble.add<Crumbles>().more = more - 1;
  }
};
ENG_COMPONENT(Crumbles, 100) {}

TEST(PhysicsTeardown, CollidersMadeByDestructionHooksLeaveBeforeThePhysicsWorld) {
  {
    Harness h(50);
    Object& wall = boxObject(h.world(), "Wall", {0, 0, 0}, {1, 1, 1});
    wall.add<Crumbles>().more = 2;
    h.step();
  }
  EXPECT_EQ(Crumbles::destroyed, 3);
  EXPECT_EQ(liveHandleCount(), 0u);
}

}  // namespace
}  // namespace eng::test
