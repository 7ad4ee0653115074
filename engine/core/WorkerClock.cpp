/*
 * Runs a worker's body on its own thread and, on the simulated clock, passes control back and
 * forth between it and the main thread. The worker parks in pause or turn, release moves the
 * allowed time forward and waits until the worker parks beyond it or ends. Both sides wait on one
 * condition variable under one mutex, so each change of state notifies all.
 */
#include "engine/core/WorkerClock.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

WorkerClock::WorkerClock(std::string name, bool realTime, int64_t startNs)
    : name_(std::move(name)), realTime_(realTime), nowNs_(startNs) {}

WorkerClock::~WorkerClock() {
  stopAndJoin();
}

void WorkerClock::launch(Body body) {
  thread_ = std::thread([this, body = std::move(body)] { run(body); });
}

void WorkerClock::run(const Body& body) {
  if (!realTime_) {
    // Not even the code before the first turn runs beside the main thread.
    std::unique_lock lock(mutex_);
    park(lock, nowNs_);
  }
  // An exception that left the thread's function would terminate the program.
  try {
    body(*this);
  } catch (const std::exception& e) {
    log(name_ + "#worker failed: " + e.what());
  } catch (...) {
    log(name_ + "#worker failed: unknown error");
  }
  std::lock_guard lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

bool WorkerClock::turn() {
  std::unique_lock lock(mutex_);
  if (stop_) return false;
  if (!realTime_ && ++turnsThisFrame_ > maxTurnsPerFrame) {
    if (!warned_) {
      warned_ = true;
      log(name_ + "#worker began " + std::to_string(maxTurnsPerFrame) +
          " turns in one frame without pausing; the rest wait for the next frame");
    }
    heldToNextFrame_ = true;
    park(lock, nowNs_);
    // release has set the count to 0; the turn that was held is the new frame's first.
    turnsThisFrame_ = 1;
  }
  return !stop_;
}

void WorkerClock::pause(Duration length) {
  std::unique_lock lock(mutex_);
  if (stop_ || length.count() <= 0) return;
  if (realTime_) {
    changed_.wait_for(lock, length, [this] { return stop_; });
    return;
  }
  // Counted from the worker's own clock, not the released reading: at 15 ms in a frame released to
  // 16 ms, a 3 ms pause wakes at 18 ms.
  nowNs_ += length.count();
  park(lock, nowNs_);
}

bool WorkerClock::stopRequested() const {
  std::lock_guard lock(mutex_);
  return stop_;
}

void WorkerClock::park(std::unique_lock<std::mutex>& lock, int64_t untilNs) {
  waiting_ = true;
  wakeNs_ = untilNs;
  changed_.notify_all();
  changed_.wait(lock, [this] {
    return stop_ || (releasing_ && !heldToNextFrame_ && releasedNs_ >= wakeNs_);
  });
  waiting_ = false;
}

void WorkerClock::release(int64_t clockNs) {
  std::unique_lock lock(mutex_);
  if (realTime_ || stop_ || ended_) return;
  releasedNs_ = clockNs;
  releasing_ = true;
  turnsThisFrame_ = 0;
  heldToNextFrame_ = false;
  changed_.notify_all();
  // A worker that is due still has waiting_ set until it wakes, so wakeNs_ is compared too;
  // otherwise this would return before the worker had run.
  changed_.wait(lock, [this] {
    return ended_ || stop_ || (waiting_ && (heldToNextFrame_ || wakeNs_ > releasedNs_));
  });
  releasing_ = false;
}

void WorkerClock::requestStop() {
  std::lock_guard lock(mutex_);
  stop_ = true;
  changed_.notify_all();
}

void WorkerClock::stopAndJoin() {
  requestStop();
  if (thread_.joinable()) thread_.join();
}

bool WorkerClock::ended() const {
  std::lock_guard lock(mutex_);
  return ended_;
}

}  // namespace eng
