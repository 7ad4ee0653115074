/*
 * Carries work between threads in both directions. QueueOnMainThread puts actions into the lists
 * of the live Loom, whose onUpdate runs them; RunAsync hands actions to a fixed pool of worker
 * threads and uses numThreads to hold callers back while it is full. Queuing threads reach the
 * lists and the clock through one published record, which a Loom fills when enabled and clears of
 * its lists when disabled. ScaleMesh uses both directions: it computes on the pool and writes the
 * result back through the queue.
 */
#include "game/effects/Loom.h"

#include <pthread.h>
#include <algorithm>
#include <chrono>

#include <condition_variable>
#include <deque>
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

namespace {

// Static initialisation runs on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

bool onMainThread() {
  return std::this_thread::get_id() == kMainThread;
}

// Catches whatever an action throws, so one failure does not stop the actions after it. On a pool
// thread an escaping exception would end the whole process.
void runLogged(const Loom::Action& action) {
  try {
    action();
  } catch (const std::exception& e) {
    eng::log(std::string("Loom#action failed: ") + e.what());
  } catch (...) {
    eng::log("Loom#action failed");
  }
}

// What other threads reach: the live Loom's lists and the world time it last saw.
struct Published {
  // Guards the two pointers only; the items in each list are under the lock of their own Guarded.
  std::mutex lock;
  std::shared_ptr<Loom::Guarded<Loom::Action>> actions;         // under lock
  std::shared_ptr<Loom::Guarded<Loom::DelayedAction>> delayed;  // under lock
  std::atomic<double> now{0.0};
};

Published& published() {
  static Published p;
  return p;
}

// Set by each worker as it begins, so that RunAsync can recognise a call made from inside a job.
thread_local bool onPoolThread = false;

// The fixed pool behind RunAsync: maxThreads threads, made once, joined once.
class Pool {
 public:
  ~Pool() { shutdown(); }

  // False once the pool has ended.
  bool post(Loom::Action job) {
    {
      std::lock_guard lock(lock_);
      if (ended_) return false;
      // The threads are made with the first job, so a game that never calls RunAsync has none.
      if (threads_.empty()) {
        for (int32_t i = 0; i < Loom::maxThreads; ++i) threads_.emplace_back([this] { work(); });
        if (onMainThread()) eng::addExitHook("Loom", [] { Loom::shutdownPool(); });
      }
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
  }

  bool ended() {
    std::lock_guard lock(lock_);
    return ended_;
  }

  void shutdown() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(lock_);
      if (ended_) return;
      ended_ = true;
      // Work not yet begun is dropped; its place in the count is given back.
      Loom::numThreads.fetch_sub(static_cast<int32_t>(jobs_.size()));
      jobs_.clear();
      // The threads are taken out under the lock but joined after it is released, because a worker
      // needs the same lock to wake and see ended_. The join waits for jobs already running.
      threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& t : threads) t.join();
  }

 private:
  void work() {
    onPoolThread = true;
    pthread_setname_np(pthread_self(), "Loom");  // told apart in a debugger and in tests
    for (;;) {
      Loom::Action job;
      {
        std::unique_lock lock(lock_);
        wake_.wait(lock, [this] { return ended_ || !jobs_.empty(); });
        // Shutdown clears the queue and post refuses new jobs once ended_ is set, so an empty
        // queue after the wait means the end.
        if (jobs_.empty()) return;  // ended
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Loom::Action> jobs_;     // under lock_
  std::vector<std::thread> threads_;  // under lock_
  bool ended_ = false;                // under lock_
};

Pool& pool() {
  // What the pool's actions reach must outlive it: made first, it goes after it.
  published();
  static Pool p;
  return p;
}

}  // namespace

ENG_COMPONENT(Loom, order::Effects) {}

// Gives the live Loom, or makes one on an object that is kept alive. Only the main thread can make
// one; elsewhere, or with no current world, the result is null when none is live.
Loom* Loom::Current() {
  if (Loom* live = _current.get()) return live;
  eng::World* world = eng::World::current();
  if (!world || !onMainThread()) return nullptr;
  eng::Object& o = world->create("Loom");
  world->keepAlive(o);
  return &o.add<Loom>();
}

void Loom::QueueOnMainThread(Action action) {
  QueueOnMainThread(std::move(action), 0.0f);
}

void Loom::QueueOnMainThread(Action action, float time) {
  Published& p = published();
  std::shared_ptr<Guarded<Action>> actions;
  std::shared_ptr<Guarded<DelayedAction>> delayed;
  {
    // The copied pointers keep both lists alive while this call pushes to them, even if the Loom
    // withdraws them meanwhile.
    std::lock_guard lock(p.lock);
    actions = p.actions;
    delayed = p.delayed;
  }
  // Current may have made a Loom just now, and enabling it publishes its lists, so they are read
  // again.
  if (!actions && onMainThread() && Current()) {
    std::lock_guard lock(p.lock);
    actions = p.actions;
    delayed = p.delayed;
  }
  if (!actions) {
    eng::log("Loom#no live Loom: an action for the main thread is dropped");
    return;
  }
  if (time == 0.0f) {
    std::lock_guard lock(actions->lock);
    actions->items.push_back(std::move(action));
  } else {
    // The delay counts from the time the Loom last stored, as other threads do not ask the world.
    // With 12.0 stored and a delay of 0.5, the action runs in the first update at 12.5 or later.
    const double due = p.now.load() + time;
    std::lock_guard lock(delayed->lock);
    delayed->items.push_back({due, std::move(action)});
  }
}

void Loom::RunAsync(Action action) {
  if (onPoolThread) {  // it holds a place already: waiting here could wait for ever
    runLogged(action);
    return;
  }
  // This blocks the caller, the main thread included, until a place is free. The test for an ended
  // pool keeps it from waiting on places nobody will give back.
  while (numThreads.load() >= maxThreads && !pool().ended())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  numThreads.fetch_add(1);
  const bool posted = pool().post([action = std::move(action)] {
    runLogged(action);
    numThreads.fetch_sub(1);
  });
  if (!posted) {
    // The job will not run and so cannot give its place back; that is done here.
    numThreads.fetch_sub(1);
    eng::log("Loom#the pool has ended: an action is dropped");
  }
}

void Loom::ScaleMesh(const eng::Ref<eng::MeshFilter>& mesh, float scale) {
  const eng::MeshFilter* filter = mesh.get();
  if (!filter || !filter->mesh) {
    eng::log("Loom#no mesh to scale");
    return;
  }
  Current();  // the write-back needs a live Loom
  // A weak pointer lets the write-back recognise the mesh without keeping it alive. The positions
  // are copied here, so the worker never reads the mesh itself.
  std::weak_ptr<const eng::Mesh> original = filter->mesh;
  std::vector<glm::vec3> positions = filter->mesh->positions;
  RunAsync([mesh, original, scale, positions = std::move(positions)]() mutable {
    for (glm::vec3& p : positions) p *= scale;
    QueueOnMainThread([mesh, original, positions = std::move(positions)]() mutable {
      eng::MeshFilter* target = mesh.get();
      const std::shared_ptr<const eng::Mesh> was = original.lock();
      // The result is written only if the filter still holds the mesh it was computed from. Of two
      // scalings of one mesh under way together, the first to return replaces it and the second is
      // dropped.
      if (!target || !was || target->mesh != was) {
        eng::log("Loom#the scaled mesh has gone: nothing written");
        return;
      }
      auto scaled = std::make_shared<eng::Mesh>(*was);
      scaled->positions = std::move(positions);
      target->mesh = std::move(scaled);  // a new mesh: its bounds are measured anew
    });
  });
}

void Loom::shutdownPool() {
  pool().shutdown();
}

void Loom::onCreate() {
  initialized = true;
  // Stored before the first update, so a delay queued early counts from the world's time and not
  // from 0.
  published().now.store(world().time().time());
}

void Loom::onEnable() {
  if (_current && _current.get() != this) return;  // another one serves
  _current = this;
  Published& p = published();
  std::lock_guard lock(p.lock);
  p.actions = _actions;
  p.delayed = _delayed;
}

void Loom::onDisable() {
  // A Loom that is not the current one must not withdraw the lists of the one that serves.
  if (_current.get() != this) return;
  _current.reset();
  Published& p = published();
  std::lock_guard lock(p.lock);
  p.actions.reset();
  p.delayed.reset();
}

void Loom::onUpdate() {
  if (_current.get() != this) return;
  ++_count;
  const double now = world().time().time();
  published().now.store(now);
  {
    std::lock_guard lock(_actions->lock);
    _currentActions.clear();
    // Swapping empties the shared list in one short step, and the actions then run without the
    // lock. They can therefore queue more without a deadlock; what they add to this list waits for
    // the next update.
    _currentActions.swap(_actions->items);
  }
  for (const Action& a : _currentActions) runLogged(a);
  _currentActions.clear();
  {
    std::lock_guard lock(_delayed->lock);
    _currentDelayed.clear();
    auto due = [now](const DelayedAction& d) { return d.time <= now; };
    std::vector<DelayedAction>& items = _delayed->items;
    for (DelayedAction& d : items)
      if (due(d)) _currentDelayed.push_back(std::move(d));
    // Moving an item out leaves its time unchanged, so the same test finds exactly the items just
    // taken.
    std::erase_if(items, due);
  }
  // Actions due in the same update run in the order they were queued, not by due time: one due at
  // 5.2 queued before one due at 5.1 goes first.
  for (const DelayedAction& d : _currentDelayed) runLogged(d.action);
  _currentDelayed.clear();
}
