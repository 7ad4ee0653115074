#pragma once
// The world's pacing of background workers (BackgroundWorker, WorkerClock).
// On the simulated clock it runs, in the end-of-frame phase, each worker's
// turns up to the frame's clock reading, one worker after another in the
// order they started, and returns once every one waits for a later frame; in
// real time it leaves them to their own sleeps. It stops and joins every
// worker when the scene is unloaded and when the world ends. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Service.h"

namespace eng {

class Time;
class WorkerClock;

class WorkerPacer : public Service {
 public:
  // The world's pacer, added on first use.
  static WorkerPacer& of(World& world);

  explicit WorkerPacer(World& world);
  ~WorkerPacer() override;  // stops and joins every worker left

  // The world's unscaled time in whole nanoseconds, summed frame by frame, so
  // that fixed frames add up exactly (sixty frames of 1/60 s make 1 s).
  int64_t clockNanoseconds();
  // Workers started and not yet stopped or ended.
  size_t workerCount() const;

  void onPhase(Phase phase, World& world) override;
  void onSceneUnloading(World& world) override;

 private:
  friend class BackgroundWorker;
  void add(const std::shared_ptr<WorkerClock>& worker);
  void stopAll();

  World& world_;
  int64_t clockNs_ = 0;
  uint64_t countedFrame_ = 0;                        // the last frame whose length clockNs_ holds
  std::vector<std::weak_ptr<WorkerClock>> workers_;  // start order
};

}  // namespace eng
