/*
 * Ties one thread to a component through a shared WorkerClock. The pointer to it is the handle's
 * whole state: null means nothing to stop, and stop() clears it after the join, so repeated stops
 * do no harm.
 */
#include "engine/core/BackgroundWorker.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WorkerPacer.h"
#include "engine/core/World.h"

namespace eng {

BackgroundWorker::~BackgroundWorker() {
  stop();
}

void BackgroundWorker::start(Behaviour& owner, Body body) {
  stop();
  World& world = owner.world();
  WorkerPacer& pacer = WorkerPacer::of(world);
  // make_shared cannot reach the private constructor.
  clock_ = std::shared_ptr<WorkerClock>(
      new WorkerClock(owner.type().name, world.time().runsInRealTime(), pacer.clockNanoseconds()));
  // Added before the launch, so the pacer has the clock when the body begins.
  pacer.add(clock_);
  clock_->launch(std::move(body));
}

void BackgroundWorker::requestStop() {
  if (clock_) clock_->requestStop();
}

void BackgroundWorker::stop() {
  if (!clock_) return;
  clock_->stopAndJoin();
  clock_.reset();
}

bool BackgroundWorker::running() const {
  return clock_ && !clock_->ended();
}

}  // namespace eng
