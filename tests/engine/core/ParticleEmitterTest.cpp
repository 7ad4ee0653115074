// Particles simulate headless: born at a rate or in a burst, dying after their life.
#include <gtest/gtest.h>

#include "engine/core/ParticleEmitter.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

TEST(ParticleEmitter, RateBurstLifetimeAndCleanUp) {
  Harness h(10);
  ParticleEmitter& smoke = h.world().create("Smoke").add<ParticleEmitter>();
  smoke.rate = 10.0f;
  smoke.lifetime = 100.0f;
  h.runSeconds(1.0);
  EXPECT_NEAR(static_cast<int>(smoke.particles().size()), 10, 1);

  Object& blast = h.world().create("Explosion");
  blast.transform().setPosition({5, 0, 5});
  ParticleEmitter& e = blast.add<ParticleEmitter>();
  e.emitting = false;
  e.burst = 30;
  e.lifetime = 0.5f;
  e.destroyWhenDone = true;
  Ref<Object> ref = &blast;
  h.step();
  EXPECT_EQ(e.particles().size(), 30u);
  EXPECT_NEAR(e.particles().front().position.x, 5.0f, 1.0f);
  h.runSeconds(1.0);
  EXPECT_FALSE(ref);  // its burst died out
}

}  // namespace
}  // namespace eng::test
