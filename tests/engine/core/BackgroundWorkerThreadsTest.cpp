// Background workers on the engine clock: on the simulated clock a worker
// runs exactly the turns that fit in each frame, at the frame's end, and the
// same on every run; in real time its pauses are real sleeps; and no worker
// outlives its owner, its scene or its world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WorkerPacer.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Threads of this process, the main one included.
size_t threadCount() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++n;
  return n;
}

// Written by the main thread, read by workers: the frame's barrier orders it.
bool gDoomedGone = false;

class PacedDoomed : public Behaviour {
 public:
  void onDestroy() override { gDoomedGone = true; }
};
ENG_COMPONENT(PacedDoomed, 100) {}

// Counts its worker's turns, pausing `pause` after each. `turns`, `seen` and
// `returned` are written by the worker and read between frames, with no lock
// of their own: the frame's barrier must order them (the thread sanitizer
// says if it does not).
class PacedCounter : public Behaviour {
 public:
  WorkerClock::Duration pause = 3ms;
  bool startInStart = true;
  int updates = 0;
  int turns = 0;
  struct Seen {
    int updates;
    bool doomedGone;
  };
  std::vector<Seen> seen;  // per turn
  std::shared_ptr<bool> returned = std::make_shared<bool>(false);
  BackgroundWorker worker;

  void onStart() override {
    if (startInStart) begin();
  }
  void onUpdate() override { ++updates; }
  void begin() {
    worker.start(*this, [this, returned = returned](WorkerClock& clock) {
      while (clock.turn()) {
        ++turns;
        seen.push_back({updates, gDoomedGone});
        clock.pause(pause);
      }
      *returned = true;
    });
  }
};
ENG_COMPONENT(PacedCounter, 100) {}

PacedCounter& counter(World& world, WorkerClock::Duration pause, const char* name = "Counter") {
  PacedCounter& c = world.create(name).add<PacedCounter>();
  c.pause = pause;
  return c;
}

struct FitCase {
  const char* name;
  int fps;
  WorkerClock::Duration pause;
  std::vector<int> firstFrames;  // turns in each of the first frames, the start frame first
  int inHundredFrames;           // turns in the 100 frames after the start frame
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class WorkerTurns : public testing::TestWithParam<FitCase> {};

// Turns in each of 101 frames, the worker started in the first one.
std::vector<int> turnsPerFrame(const FitCase& c) {
  Harness h(c.fps);
  PacedCounter& w = counter(h.world(), c.pause);
  std::vector<int> perFrame;
  int before = 0;
  for (int frame = 0; frame < 101; ++frame) {
    h.step();
    perFrame.push_back(w.turns - before);  // the frame ended after its turns
    before = w.turns;
  }
  return perFrame;
}

TEST_P(WorkerTurns, FitTheFramesWithTheRemainderCarriedAndRepeat) {
  const FitCase& c = GetParam();
  const std::vector<int> first = turnsPerFrame(c);
  std::vector<int> head(first.begin(), first.begin() + c.firstFrames.size());
  EXPECT_THAT(head, ElementsAreArray(c.firstFrames));
  int later = 0;
  for (size_t i = 1; i < first.size(); ++i) later += first[i];
  EXPECT_EQ(later, c.inHundredFrames);
  EXPECT_EQ(turnsPerFrame(c), first);  // the same on every run
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundWorkerThreads, WorkerTurns,
    testing::Values(
        // 16.667 ms frames: 5 turns of 3 ms, the 1.667 ms left carried on; 1666.7 / 3
        FitCase{"ServedAt60Fps", 60, 3ms, {1, 5, 6, 5, 6, 5, 6}, 555},
        // An idle pause of 50 ms spans three frames; 1666.7 / 50
        FitCase{"IdleAt60Fps", 60, 50ms, {1, 0, 0, 1, 0, 0, 1}, 33},
        // Exact multiples stay exact (20 ms frames, 4 ms turns), however many frames.
        FitCase{"ExactMultiples", 50, 4ms, {1, 5, 5, 5, 5, 5, 5}, 500},
        FitCase{"ServedAt30Fps", 30, 3ms, {1, 11, 11, 11, 11, 11, 11}, 1111}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackgroundWorkerThreads, TurnsRunAtTheEndOfTheFrameAfterUpdatesAndDestruction) {
  gDoomedGone = false;
  Harness h;
  PacedCounter& w = counter(h.world(), 3ms);
  Object& doomed = h.world().create("Doomed");
  doomed.add<PacedDoomed>();
  h.step();
  ASSERT_EQ(w.seen.size(), 1u);
  EXPECT_EQ(w.seen[0].updates, 1);  // after the start frame's update
  EXPECT_FALSE(w.seen[0].doomedGone);
  h.world().destroy(doomed);
  h.step();
  ASSERT_EQ(w.seen.size(), 6u);
  for (size_t i = 1; i < 6; ++i) {
    EXPECT_EQ(w.seen[i].updates, 2);  // after this frame's update, before the next one
    EXPECT_TRUE(w.seen[i].doomedGone);
  }
}

// A worker serving requests that the main thread posts in its updates, the
// request list under a real lock, as a proximity search does.
class PacedServer : public Behaviour {
 public:
  int postFrames = 3;
  int postsPerFrame = 8;
  std::mutex lock;
  std::deque<int> requests;
  int served = 0;  // under lock
  BackgroundWorker worker;

  void onStart() override {
    worker.start(*this, [this](WorkerClock& clock) {
      while (clock.turn()) {
        bool idle = false;
        {
          std::lock_guard guard(lock);
          idle = requests.empty();
          if (!idle) {
            requests.pop_front();
            ++served;
          }
        }
        clock.pause(idle ? 50ms : 3ms);
      }
    });
  }
  void onUpdate() override {
    if (postFrames-- <= 0) return;
    std::lock_guard guard(lock);
    for (int i = 0; i < postsPerFrame; ++i) requests.push_back(i);
  }
  int servedSoFar() {
    std::lock_guard guard(lock);
    return served;
  }
};
ENG_COMPONENT(PacedServer, 100) {}

TEST(BackgroundWorkerThreads, RequestsPostedInAFrameAreServedAtItsEnd) {
  Harness h;
  PacedServer& s = h.world().create("Server").add<PacedServer>();
  std::vector<int> perFrame;
  int before = 0;
  for (int frame = 0; frame < 9; ++frame) {
    h.step();
    perFrame.push_back(s.servedSoFar() - before);
    before = s.servedSoFar();
  }
  // 24 requests in three frames, then the worker idles in 50 ms turns.
  EXPECT_THAT(perFrame, ElementsAre(1, 5, 6, 5, 6, 1, 0, 0, 0));
}

enum class Ending { ComponentDestroyed, ObjectDestroyed, OwnerStops, SceneChange, WorldEnds };

const char* nameOf(Ending e) {
  switch (e) {
    case Ending::ComponentDestroyed:
      return "ComponentDestroyed";
    case Ending::ObjectDestroyed:
      return "ObjectDestroyed";
    case Ending::OwnerStops:
      return "OwnerStops";
    case Ending::SceneChange:
      return "SceneChangeWithTheOwnerKeptAlive";
    case Ending::WorldEnds:
      return "WorldEnds";
  }
  return "";
}

void PrintTo(Ending e, std::ostream* os) {
  *os << nameOf(e);
}

class WorkerEnding : public testing::TestWithParam<Ending> {};

TEST_P(WorkerEnding, StopsAndJoinsItsThreadWithoutDeadlock) {
  auto h = std::make_unique<Harness>();
  // Parked for a frame that never comes: an hour away.
  PacedCounter& w = counter(h->world(), 1h);
  std::shared_ptr<bool> returned = w.returned;
  if (GetParam() == Ending::SceneChange) h->world().keepAlive(w.object());
  h->step(2);
  ASSERT_TRUE(w.worker.running());
  // Counted with the worker running: the thread sanitizer starts a thread of
  // its own with the first one.
  const size_t threadsWithWorker = threadCount();
  switch (GetParam()) {
    case Ending::ComponentDestroyed:
      h->world().destroy(w);
      h->step();
      break;
    case Ending::ObjectDestroyed:
      h->world().destroy(w.object());
      h->step();
      break;
    case Ending::OwnerStops:
      w.worker.stop();
      EXPECT_FALSE(w.worker.running());
      break;
    case Ending::SceneChange:
      h->world().loadScene("DrawBoxes");
      h->step();
      ASSERT_NE(h->find("Counter"), nullptr);  // kept alive, its worker not
      EXPECT_FALSE(w.worker.running());
      EXPECT_EQ(WorkerPacer::of(h->world()).workerCount(), 0u);
      break;
    case Ending::WorldEnds:
      h.reset();
      break;
  }
  EXPECT_EQ(threadCount(), threadsWithWorker - 1);
  EXPECT_TRUE(*returned);  // its body saw turn() return false and ended
  if (h) h->step(3);       // frames go on without it
}

INSTANTIATE_TEST_SUITE_P(BackgroundWorkerThreads, WorkerEnding,
                         testing::Values(Ending::ComponentDestroyed, Ending::ObjectDestroyed,
                                         Ending::OwnerStops, Ending::SceneChange,
                                         Ending::WorldEnds),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// A worker whose body ends by itself, or fails, no longer holds the frames.
class PacedQuitter : public Behaviour {
 public:
  bool fail = false;
  BackgroundWorker worker;
  void onStart() override {
    worker.start(*this, [this](WorkerClock& clock) {
      clock.turn();
      clock.pause(3ms);
      if (fail) throw std::runtime_error("no more lists");
    });
  }
};
ENG_COMPONENT(PacedQuitter, 100) {}

TEST(BackgroundWorkerThreads, ABodyThatEndsOrThrowsNoLongerHoldsTheFrames) {
  setLogEcho(false);
  for (bool fail : {false, true}) {
    LogCapture log;
    Harness h;
    PacedQuitter& q = h.world().create("Quitter").add<PacedQuitter>();
    q.fail = fail;
    h.step(3);
    EXPECT_FALSE(q.worker.running());
    EXPECT_EQ(log.contains("PacedQuitter#worker failed: no more lists"), fail);
  }
}

TEST(BackgroundWorkerThreads, AWorkerThatNeverPausesIsHeldToTheNextFrame) {
  setLogEcho(false);
  LogCapture log;
  Harness h;
  PacedCounter& w = counter(h.world(), 0ms);
  h.step();
  EXPECT_EQ(w.turns, WorkerClock::maxTurnsPerFrame);
  h.step();
  EXPECT_EQ(w.turns, 2 * WorkerClock::maxTurnsPerFrame);
  size_t warnings = 0;
  for (const auto& line : log.lines()) warnings += line.find("without pausing") != line.npos;
  EXPECT_EQ(warnings, 1u);
}

TEST(BackgroundWorkerThreads, InRealTimePausesAreRealSleepsAndFramesDoNotWait) {
  Harness h;
  h.world().time().setRunsInRealTime(true);
  std::promise<std::chrono::steady_clock::duration> slept;
  PacedCounter& owner = counter(h.world(), 0ms);
  owner.startInStart = false;
  h.step();
  owner.worker.start(owner, [&slept](WorkerClock& clock) {
    const auto from = std::chrono::steady_clock::now();
    for (int i = 0; i < 5 && clock.turn(); ++i) clock.pause(20ms);
    slept.set_value(std::chrono::steady_clock::now() - from);
    while (clock.turn()) clock.pause(1h);
  });
  EXPECT_GE(slept.get_future().get(), 100ms);
  h.step(3);            // the worker sleeps its hour: frames do not wait for it
  owner.worker.stop();  // and a stop wakes it
  EXPECT_FALSE(owner.worker.running());
}

}  // namespace
}  // namespace eng::test
