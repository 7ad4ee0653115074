#include "game/match/GestionJeu.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

// The manager is a component scenes can carry, even before it has any start-up.
TEST(MatchManager, IsAComponentThatRunsInAFrame) {
  eng::test::Harness h;
  eng::Object& holder = h.world().create("GestionJeu");
  GestionJeu& manager = holder.add<GestionJeu>();
  h.step();
  EXPECT_EQ(holder.get<GestionJeu>(), &manager);
  EXPECT_TRUE(manager.isActiveAndEnabled());
}

}  // namespace
