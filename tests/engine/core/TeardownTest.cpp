// Scene changes and the world's end: everything goes, also what the
// destruction hooks make on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::Contains;

// When destroyed, leaves debris behind that leaves debris in turn, `depth` generations.
void leaveDebris(HookProbe& p, int depth) {
  p.whenDestroyed = [depth](HookProbe& self) {
    if (depth == 0) return;
    HookProbe& debris = self.world().create("Debris").add<HookProbe>();
    debris.label = "debris" + std::to_string(depth);
    leaveDebris(debris, depth - 1);
  };
}

TEST(Teardown, SceneChangeTakesWhatDestructionHooksMake) {
  Harness h;
  h.load("Keep");
  h.world().keepAlive(*h.find("Music"));
  HookProbe& local = h.find("Local")->add<HookProbe>();
  leaveDebris(local, 3);
  h.step();
  journal().clear();
  h.world().loadScene("Basic");
  h.step();
  EXPECT_EQ(h.find("Debris"), nullptr);
  EXPECT_THAT(journal(), Contains("debris1:destroy"));
  EXPECT_NE(h.find("Music"), nullptr);
  EXPECT_NE(h.find("Hero"), nullptr);
}

TEST(Teardown, WorldEndRunsTheHooksOfWhatItsHooksMake) {
  {
    Harness h;
    HookProbe& p = h.world().create("Hut").add<HookProbe>();
    leaveDebris(p, 3);
    h.step();
    journal().clear();
  }
  EXPECT_THAT(journal(), Contains("debris1:destroy"));
  EXPECT_EQ(liveHandleCount(), 0u);
}

// Hooks that never stop making objects are stopped: after a hundred rounds
// new objects are refused and the teardown ends.
TEST(Teardown, HooksThatNeverStopMakingObjectsAreRefusedAfterAHundredRounds) {
  LogCapture log;
  {
    Harness h;
    HookProbe& p = h.world().create("Hydra").add<HookProbe>();
    leaveDebris(p, 1000000);
    h.step();
    h.world().loadScene("Keep");
    h.step();
    EXPECT_EQ(h.find("Debris"), nullptr);
    EXPECT_TRUE(
        log.contains("World#teardown: destruction hooks still make objects after 100 "
                     "rounds; new ones are refused"));
    EXPECT_TRUE(log.contains("HookProbe#destroy failed: no new objects"));
    EXPECT_NE(h.find("Local"), nullptr);
    // Objects are made again once the scene has changed; the world's end stops the same way.
    HookProbe& again = h.world().create("Hydra").add<HookProbe>();
    leaveDebris(again, 1000000);
  }
  EXPECT_EQ(liveHandleCount(), 0u);
}

}  // namespace
}  // namespace eng::test
