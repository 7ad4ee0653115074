// The main-thread dispatcher and its pool: actions from other threads run on
// the main thread in order, delayed ones when due; at most maxThreads pool
// actions run at once, a full pool never waits on itself, the pool ends
// without hanging, and a mesh scaled on the pool is written back only while
// it is still there.
#include "game/effects/Loom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Bounds.h"
#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "tests/support/Harness.h"

namespace {

using namespace std::chrono_literals;

// Threads of this process that belong to the pool (named "Loom").
int poolThreads() {
  int n = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    n += name == "Loom";
  }
  return n;
}

// Frames until the pool is idle and the queued actions have run.
void settle(eng::test::Harness& h) {
  for (int i = 0; i < 2000 && Loom::numThreads.load() > 0; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(Loom::numThreads.load(), 0);
  h.step(2);
}

TEST(LoomThreads, CurrentMakesOneLoomObjectThatSurvivesSceneLoads) {
  EXPECT_EQ(Loom::Current(), nullptr) << "no game is playing";
  eng::test::Harness h;
  Loom* loom = Loom::Current();
  ASSERT_NE(loom, nullptr);
  EXPECT_TRUE(Loom::initialized);
  EXPECT_EQ(loom->object().name(), "Loom");
  EXPECT_EQ(Loom::Current(), loom);
  loom->setEnabled(false);
  EXPECT_TRUE(Loom::_current.empty());
  loom->setEnabled(true);
  EXPECT_EQ(Loom::Current(), loom);
}

TEST(LoomThreads, AnActionFromAnotherThreadWithNoLiveLoomIsDroppedAndLogged) {
  eng::test::Harness h;
  eng::LogCapture log;
  bool ran = false;
  std::thread other([&] { Loom::QueueOnMainThread([&] { ran = true; }); });
  other.join();
  EXPECT_TRUE(log.contains("Loom#no live Loom"));
  EXPECT_EQ(h.find("Loom"), nullptr) << "only the main thread makes one";
  Loom::QueueOnMainThread([&] { ran = true; });  // the main thread: one is made
  h.step();
  EXPECT_TRUE(ran);
}

TEST(LoomThreads, QueuedActionsRunOnTheMainThreadInOrderAndDelayedOnesWhenDue) {
  eng::test::Harness h(10);
  Loom::Current();
  std::vector<int> ran;  // main thread only
  std::atomic<bool> offMain{false};
  const std::thread::id main = std::this_thread::get_id();
  auto note = [&](int n) {
    return [&, n] {
      if (std::this_thread::get_id() != main) offMain = true;
      ran.push_back(n);
    };
  };
  std::thread other([&] {
    for (int n = 1; n <= 5; ++n) Loom::QueueOnMainThread(note(n));
    Loom::QueueOnMainThread(note(100), 1.0f);
  });
  other.join();
  Loom::QueueOnMainThread(note(6));
  EXPECT_TRUE(ran.empty()) << "nothing runs inside the queue call";
  h.step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  h.step(8);  // 0.9 s
  EXPECT_EQ(ran.size(), 6u);
  h.step(2);
  EXPECT_EQ(ran.back(), 100);
  EXPECT_EQ(ran.size(), 7u);
  EXPECT_FALSE(offMain);
}

TEST(LoomThreads, AnActionMayQueueMoreAndAFailingOneStopsNoOther) {
  eng::test::Harness h;
  Loom::Current();
  std::vector<int> ran;
  Loom::QueueOnMainThread([&] {
    ran.push_back(1);
    Loom::QueueOnMainThread([&] { ran.push_back(3); });  // outside the lock: no deadlock
  });
  Loom::QueueOnMainThread([] { throw std::runtime_error("broken"); });
  Loom::QueueOnMainThread([&] { ran.push_back(2); });
  h.step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  h.step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(LoomThreads, NeverMoreThanMaxThreadsRunAtOnceAndAFullPoolNeverWaitsOnItself) {
  eng::test::Harness h;
  std::atomic<int> running{0}, most{0}, done{0};
  auto job = [&] {
    const int now = ++running;
    int seen = most.load();
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::sleep_for(2ms);
    // Every pool thread is busy here: a RunAsync from inside runs at once.
    Loom::RunAsync([&] { ++done; });
    --running;
    ++done;
  };
  for (int i = 0; i < 40; ++i) Loom::RunAsync(job);
  for (int i = 0; i < 5000 && done.load() < 80; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(done.load(), 80);
  EXPECT_LE(most.load(), Loom::maxThreads);
  EXPECT_GE(most.load(), 2) << "the pool runs actions side by side";
  EXPECT_EQ(Loom::numThreads.load(), 0);
}

TEST(LoomThreads, ThePoolIsFixedAndEndsAtTheExitWithoutHanging) {
  std::atomic<int> done{0};
  {
    eng::test::Harness h;
    for (int i = 0; i < 100; ++i)
      Loom::RunAsync([&] {
        std::this_thread::sleep_for(1ms);
        ++done;
      });
    EXPECT_EQ(poolThreads(), Loom::maxThreads) << "one pool, no thread per call";
  }
  eng::runExitHooks();  // joins the pool; work not begun is dropped
  EXPECT_EQ(poolThreads(), 0);
  EXPECT_EQ(Loom::numThreads.load(), 0);
  const int finished = done.load();
  Loom::RunAsync([&] { ++done; });  // after the exit: nothing runs, nothing waits
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(done.load(), finished);
}

std::shared_ptr<eng::Mesh> triangle() {
  auto m = std::make_shared<eng::Mesh>();
  m->positions = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}};
  m->indices = {0, 1, 2};
  return m;
}

TEST(LoomThreads, ScaleMeshScalesOnThePoolAndWritesBackOnTheMainThread) {
  eng::test::Harness h;
  eng::MeshFilter& filter = h.world().create("Shape").add<eng::MeshFilter>();
  const std::shared_ptr<eng::Mesh> original = triangle();
  filter.mesh = original;
  Loom::ScaleMesh(&filter, 3.0f);
  settle(h);
  ASSERT_NE(filter.mesh, original);
  EXPECT_EQ(original->positions[2], glm::vec3(0, 2, 0)) << "the shared mesh is never changed";
  EXPECT_EQ(filter.mesh->positions[2], glm::vec3(0, 6, 0));
  EXPECT_EQ(filter.mesh->indices, original->indices);
  EXPECT_NEAR(eng::boundsOf(*filter.mesh).radius, 3.0f * eng::boundsOf(*original).radius, 1e-5f);
}

TEST(LoomThreads, AMeshOrObjectGoneBeforeTheWriteBackIsLeftAlone) {
  eng::test::Harness h;
  Loom* loom = Loom::Current();
  eng::MeshFilter& kept = h.world().create("Replaced").add<eng::MeshFilter>();
  kept.mesh = triangle();
  eng::Object& gone = h.world().create("Gone");
  gone.add<eng::MeshFilter>().mesh = triangle();
  Loom::ScaleMesh(&kept, 2.0f);
  Loom::ScaleMesh(gone.get<eng::MeshFilter>(), 2.0f);
  for (int i = 0; i < 2000 && Loom::numThreads.load() > 0; ++i) std::this_thread::sleep_for(1ms);
  // Both write-backs are queued; hold them back over a frame that ends the object.
  std::vector<Loom::Action> writeBacks;
  {
    std::lock_guard lock(loom->_actions->lock);
    writeBacks.swap(loom->_actions->items);
  }
  ASSERT_EQ(writeBacks.size(), 2u);
  const std::shared_ptr<eng::Mesh> other = triangle();
  kept.mesh = other;
  h.world().destroy(gone);
  h.step();
  for (Loom::Action& a : writeBacks) Loom::QueueOnMainThread(std::move(a));
  h.step();
  EXPECT_EQ(kept.mesh, other);
  EXPECT_EQ(other->positions[2], glm::vec3(0, 2, 0));
}

}  // namespace
