// Timed sequences: eager start, waits on the engine clock, ownership.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

// Outlives the components, for the destruction tests.
std::vector<std::string> gEvents;

// Game code under test: its methods are coroutines on the component itself, so a suspended one
// still uses `this` when it resumes. Ordinary steps go to `events`; what happens around
// destruction goes to `gEvents`.
class Timer : public Behaviour {
 public:
  std::vector<std::string> events;
  // Stays -1 until waitScaled() resumes, so it can't be mistaken for a clock reading.
  double resumedAt = -1;
  bool ready = false;
  int destroyHookSawLiveSequences = -1;

  Sequence waitScaled(float seconds) {
    events.push_back("begin");
    co_await wait(seconds);
    resumedAt = world().time().time();
    events.push_back("scaled");
  }
  Sequence waitUnscaled(float seconds) {
    co_await wait_real(seconds);
    events.push_back("unscaled");
  }
  Sequence waitFlag() {
    // The lambda reads `ready` through `this`, so a flag set between two steps is seen in the next
    // one.
    co_await wait_until([this] { return ready; });
    events.push_back("flag");
  }
  Sequence twoSteps() {
    co_await next_frame();
    events.push_back("one");
    co_await next_frame();
    events.push_back("two");
  }
  Sequence failing() {
    co_await next_frame();
    // Thrown after the first suspension, so the exception surfaces during a step and not in the
    // call to failing().
    throw std::runtime_error("boom");
  }
  Sequence hideSelf() {
    co_await next_frame();
    object().setActive(false);
    co_await next_frame();
    // Must not be reached: the object was hidden before the second wait.
    events.push_back("after hide");
  }
  Sequence destroySelf() {
    co_await next_frame();
    world().destroy(object());
    gEvents.push_back("still running");
  }
  Sequence pending() {
    // Lives in the coroutine frame, so its destructor reports when a frame still suspended at the
    // wait is freed.
    struct Witness {
      ~Witness() { gEvents.push_back("frame freed"); }
    } witness;
    co_await wait(100.0f);
  }
  void onDestroy() override { gEvents.push_back("destroy hook"); }
};
ENG_COMPONENT(Timer, 100) {}

TEST(Sequence, StartsAtOnceAndResumesAfterItsScaledWait) {
  Harness h(10);  // frames of 0.1 s
  Timer& t = h.world().create("t").add<Timer>();
  t.waitScaled(0.3f);
  EXPECT_THAT(t.events, testing::ElementsAre("begin"));
  // Two frames bring the clock to about 0.2 s, short of 0.3. Two more reach 0.4, so rounding may
  // put the resume in the third or the fourth frame.
  h.step(2);
  EXPECT_EQ(t.events.size(), 1u);
  h.step(2);
  ASSERT_EQ(t.events.size(), 2u);
  EXPECT_GE(t.resumedAt, 0.3 - 1e-6);
  EXPECT_LT(t.resumedAt, 0.3 + 0.1 + 1e-6);
}

TEST(Sequence, ZeroWaitStillResumesInALaterFrame) {
  Harness h;
  Timer& t = h.world().create("t").add<Timer>();
  t.waitScaled(0.0f);
  EXPECT_EQ(t.events.size(), 1u);
  h.step();
  EXPECT_EQ(t.events.size(), 2u);
}

TEST(Sequence, UnscaledWaitRunsWhilePaused) {
  Harness h(10);
  Timer& t = h.world().create("t").add<Timer>();
  // The scaled clock stands still from here, while five frames of 0.1 s more than cover the
  // unscaled 0.2 s.
  h.world().time().setTimeScale(0.0f);
  t.waitScaled(0.2f);
  t.waitUnscaled(0.2f);
  h.step(5);
  EXPECT_THAT(t.events, testing::ElementsAre("begin", "unscaled"));
}

TEST(Sequence, WaitUntilAndNextFrame) {
  Harness h;
  Timer& t = h.world().create("t").add<Timer>();
  // Started before twoSteps(), and the last check relies on that: "flag" comes ahead of "two"
  // within one frame.
  t.waitFlag();
  t.twoSteps();
  h.step();
  EXPECT_THAT(t.events, testing::ElementsAre("one"));
  t.ready = true;
  h.step();
  EXPECT_THAT(t.events, testing::ElementsAre("one", "flag", "two"));
}

TEST(Sequence, ExceptionIsLoggedAndEndsOnlyThatSequence) {
  Harness h;
  LogCapture log;
  Timer& t = h.world().create("t").add<Timer>();
  t.failing();
  t.twoSteps();
  h.step(2);
  EXPECT_TRUE(log.contains("Timer#sequence failed: boom"));
  EXPECT_THAT(t.events, testing::ElementsAre("one", "two"));
}

TEST(Sequence, EndsWhenItsObjectIsHiddenOrItIsStopped) {
  Harness h;
  Timer& t = h.world().create("t").add<Timer>();
  t.hideSelf();
  h.step(3);
  // Showing the object again proves the sequence was ended, not paused.
  t.object().setActive(true);
  h.step(3);
  EXPECT_TRUE(t.events.empty());

  Sequence s = t.twoSteps();
  // Stopped while still waiting for its first frame, so not even "one" is recorded.
  t.stopSequence(s);
  h.step(3);
  EXPECT_TRUE(t.events.empty());
}

TEST(Sequence, DestroyRequestedInsideASequenceWaitsForTheEndOfTheFrame) {
  Harness h;
  Timer& t = h.world().create("t").add<Timer>();
  // Shared by the whole test program, so lines from earlier tests have to go.
  gEvents.clear();
  Ref<Timer> ref = &t;
  t.destroySelf();
  t.pending();
  h.step();
  EXPECT_FALSE(ref);
  // The sequence finished its step, its waiting sibling was freed, then the hook ran.
  EXPECT_THAT(gEvents, testing::ElementsAre("still running", "frame freed", "destroy hook"));
}

}  // namespace
}  // namespace eng::test
