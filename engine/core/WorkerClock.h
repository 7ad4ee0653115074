#pragma once
// A background worker's view of the engine clock. The worker's body asks it
// for each turn and for the pause after the turn's work, and the same body
// runs in the window and headless:
//
//   while (clock.turn()) {
//     if (nothingToDo()) {
//       clock.pause(50ms);
//       continue;
//     }
//     serveOne();
//     clock.pause(3ms);
//   }
//
// The run follows the world's clock (Time::runsInRealTime), read when the
// worker starts:
// - In real time (the window) a pause is a real sleep, cut short when the
//   worker is asked to stop, and the worker runs beside the main thread.
// - On the simulated clock (headless runs, tests) the worker still runs on its
//   own thread and takes its own locks, but only while the main thread lets
//   it. In the end-of-frame phase (after updates, sequences, the frame's
//   destruction and any scene load; before drawing) the main thread releases
//   the turns whose pauses end by the frame's unscaled clock reading, and waits
//   until the worker waits for a later frame. A pause thus ends in the frame
//   whose clock reaches its end, the remainder carrying over: 3 ms turns give 5
//   or 6 in each 60 fps frame, 555 in the 100 frames after the one they start in.
// Why the end of the frame: it is the frame's whole unscaled length later than
// the previous release, so the turns match the time that passed; what the
// frame's updates asked for is seen by its turns; objects destroyed in the
// frame are gone, their hooks run; and what the turns wrote is seen by the next
// frame. Since the worker never runs beside the main thread, a seeded run
// repeats exactly.
// The first turn begins at the clock reading when the worker starts: a worker
// started in a frame's hooks runs it at that frame's end.
//
// Never pause while holding a lock the main thread takes: on the simulated
// clock the main thread would wait for the lock while the worker waits for the
// next frame. All calls are made by the worker's own thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

class WorkerClock {
 public:
  using Duration = std::chrono::nanoseconds;
  // Turns one worker may begin in one frame of the simulated clock; the rest
  // wait for the next frame, so a worker that never pauses cannot hold a frame.
  static constexpr int maxTurnsPerFrame = 10000;

  ~WorkerClock();  // asks to stop and joins a thread still running
  WorkerClock(const WorkerClock&) = delete;
  WorkerClock& operator=(const WorkerClock&) = delete;

  // Begins the next turn; false when the worker must stop (its body returns).
  bool turn();
  // Waits until the clock has moved on by `length` (0 or less: no wait); ends
  // at once when the worker is asked to stop. Pauses of one turn add up.
  void pause(Duration length);
  // pause(length), then true unless the worker must stop.
  bool sleep(Duration length) {
    pause(length);
    return !stopRequested();
  }
  // The owner, its scene or its world asked the worker to stop.
  bool stopRequested() const;
  // Paced by the wall clock (true) or by the simulated frames (false).
  bool runsInRealTime() const { return realTime_; }

 private:
  friend class BackgroundWorker;
  friend class WorkerPacer;
  using Body = std::function<void(WorkerClock&)>;

  // `name` labels the log lines; `startNs` is the clock reading at the start.
  WorkerClock(std::string name, bool realTime, int64_t startNs);
  void launch(Body body);  // starts the thread
  void run(const Body& body);
  // Parks the worker until a release reaches `untilNs` or a stop.
  void park(std::unique_lock<std::mutex>& lock, int64_t untilNs);
  // Main thread: lets the turns up to `clockNs` run and returns once the
  // worker waits for a later frame or has ended.
  void release(int64_t clockNs);
  void requestStop();
  void stopAndJoin();
  bool ended() const;

  const std::string name_;
  const bool realTime_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;  // any field below changed, either side
  bool stop_ = false;
  bool ended_ = false;            // the body has returned
  int64_t nowNs_;                 // simulated: the worker's own clock
  int64_t releasedNs_ = 0;        // simulated: how far the current release reaches
  bool releasing_ = false;        // simulated: the main thread waits for the worker
  bool waiting_ = false;          // simulated: parked until wakeNs_
  int64_t wakeNs_ = 0;            // simulated: where the parked worker goes on
  int turnsThisFrame_ = 0;        // simulated: turns begun in this release
  bool heldToNextFrame_ = false;  // simulated: maxTurnsPerFrame reached
  bool warned_ = false;
  std::thread thread_;
};

}  // namespace eng
