#pragma once
// A component's background thread, paced by the engine clock (see
// WorkerClock.h for how its turns follow the frames). The component keeps the
// handle as a member, declared after the state the body uses (members go in
// reverse order, so the thread is joined before that state goes), and starts
// it from a hook:
//
//   class Manager : public eng::Behaviour {
//     ...
//     eng::BackgroundWorker worker_;  // last
//     void onStart() override {
//       worker_.start(*this, [this](eng::WorkerClock& clock) { work(clock); });
//     }
//   };
//
// The thread is asked to stop and joined when the handle goes (with its
// component), when the owner calls stop(), when the scene is unloaded (even
// for an owner kept alive, so no worker runs across a scene change) and when
// the world ends. A stop wakes a worker that waits for a frame, so it never
// deadlocks with the frame. Main thread only.
#include <functional>
#include <memory>

#include "engine/core/WorkerClock.h"

namespace eng {

class Behaviour;

class BackgroundWorker {
 public:
  using Body = std::function<void(WorkerClock&)>;

  BackgroundWorker() = default;
  ~BackgroundWorker();  // stop()
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  // Starts a new thread running `body` on the clock of the owner's world (a
  // worker this handle still runs is stopped first). An exception that leaves
  // the body is logged as "Type#worker failed: ..." and ends the worker.
  void start(Behaviour& owner, Body body);
  // Asks the worker to stop without waiting: turn() returns false from now on
  // and a pause ends at once. The thread is joined by stop() or the handle's end.
  void requestStop();
  // Asks the worker to stop and joins its thread.
  void stop();
  // Started, and its body has not returned.
  bool running() const;

 private:
  std::shared_ptr<WorkerClock> clock_;
};

}  // namespace eng
