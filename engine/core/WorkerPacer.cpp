/*
 * Drives the simulated workers from the frame loop: at each end of frame it brings its nanosecond
 * clock up to date and releases the workers to that reading, one by one. It holds them by weak
 * handles, so a worker dropped by its owner simply falls out of the list. Scene unloading and
 * destruction both end in stopAll.
 */
#include "engine/core/WorkerPacer.h"

#include <cmath>

#include "engine/core/WorkerClock.h"
#include "engine/core/World.h"

namespace eng {

namespace {
int64_t nanoseconds(double seconds) {
  return std::llround(seconds * 1e9);
}
}  // namespace

WorkerPacer& WorkerPacer::of(World& world) {
  if (auto* pacer = world.service<WorkerPacer>()) return *pacer;
  return world.addService(std::make_unique<WorkerPacer>(world));
}

WorkerPacer::WorkerPacer(World& world)
    : world_(world),
      clockNs_(nanoseconds(world.time().unscaledTime())),
      countedFrame_(world.time().frameCount()) {}

WorkerPacer::~WorkerPacer() {
  stopAll();
}

int64_t WorkerPacer::clockNanoseconds() {
  const Time& time = world_.time();
  // The next frame adds its own rounded length, so 0.02 s adds 20,000,000 ns. A second call in the
  // same frame adds nothing, and after a gap in the frame count the clock is set afresh from the
  // total time.
  if (time.frameCount() == countedFrame_ + 1)
    clockNs_ += nanoseconds(time.unscaledDeltaTime());
  else if (time.frameCount() != countedFrame_)
    clockNs_ = nanoseconds(time.unscaledTime());
  countedFrame_ = time.frameCount();
  return clockNs_;
}

size_t WorkerPacer::workerCount() const {
  size_t count = 0;
  for (const auto& w : workers_)
    if (auto worker = w.lock(); worker && !worker->ended() && !worker->stopRequested()) ++count;
  return count;
}

void WorkerPacer::add(const std::shared_ptr<WorkerClock>& worker) {
  workers_.push_back(worker);
}

void WorkerPacer::onPhase(Phase phase, World&) {
  if (phase != Phase::EndOfFrame) return;
  const int64_t clock = clockNanoseconds();
  std::erase_if(workers_, [](const std::weak_ptr<WorkerClock>& w) { return w.expired(); });
  for (const auto& w : workers_)
    if (auto worker = w.lock()) worker->release(clock);
}

void WorkerPacer::onSceneUnloading(World&) {
  stopAll();
}

void WorkerPacer::stopAll() {
  // Ask all first, so that they wind down together, then join.
  std::vector<std::shared_ptr<WorkerClock>> live;
  // The locked handles keep each clock alive until its thread has been joined.
  for (const auto& w : workers_)
    if (auto worker = w.lock()) live.push_back(std::move(worker));
  workers_.clear();
  for (auto& worker : live) worker->requestStop();
  for (auto& worker : live) worker->stopAndJoin();
}

}  // namespace eng
