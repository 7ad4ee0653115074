#pragma once
// Hands work between threads: any thread may queue an action for the main
// thread (run by the live Loom in its update, in the order queued, outside
// the locks), and RunAsync runs an action on a fixed pool of maxThreads
// threads. The pool is made on first use and joined at the process's exit
// (an exit hook, and a process-wide object's end); work not yet begun by then
// is dropped. Nothing in the game calls it yet.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class MeshFilter;
}

class Loom : public eng::Behaviour {
 public:
  using Action = std::function<void()>;
  struct DelayedAction {
    double time;  // due at this world time (scaled seconds)
    Action action;
  };
  // An action list and its own lock; shared with the threads that queue into it,
  // so a queue call never reaches a Loom that is gone.
  template <class T>
  struct Guarded {
    std::mutex lock;
    std::vector<T> items;
  };

  // Threads of the pool, and the most actions RunAsync lets run at once.
  static constexpr int32_t maxThreads = 8;
  // Actions handed to RunAsync and not yet finished.
  static inline std::atomic<int32_t> numThreads{0};
  // The live Loom (main thread); empty when none is enabled.
  static inline eng::Ref<Loom> _current;
  // A Loom has been made in this process.
  static inline bool initialized = false;

  // Frames this Loom has served.
  int32_t _count = 0;
  std::shared_ptr<Guarded<Action>> _actions = std::make_shared<Guarded<Action>>();
  std::shared_ptr<Guarded<DelayedAction>> _delayed = std::make_shared<Guarded<DelayedAction>>();
  // This frame's working copies, run outside the locks.
  std::vector<Action> _currentActions;
  std::vector<DelayedAction> _currentDelayed;

  // The live Loom; while the game plays (a world exists) the first call makes
  // a scene object "Loom" carrying one. Main thread only.
  static Loom* Current();
  // From any thread: runs `action` on the main thread in a coming frame, or,
  // with a time above 0, in the first frame at least that many seconds later.
  // On the main thread a missing Loom is made; from another thread with no
  // live Loom the action is dropped and logged.
  static void QueueOnMainThread(Action action);
  static void QueueOnMainThread(Action action, float time);
  // Runs `action` on the pool. Waits (1 ms sleeps) while maxThreads actions
  // are running, which holds up the frame when called from the main thread.
  // Called from one of the pool's own threads it runs the action at once on
  // that thread, so a full pool never waits on itself. After the exit it
  // runs nothing.
  static void RunAsync(Action action);
  // Scales the filter's mesh by `scale` on the pool, then, on the main thread,
  // puts a scaled copy in its place (its bounds follow). Nothing is written
  // when the filter has gone or holds another mesh by then.
  static void ScaleMesh(const eng::Ref<eng::MeshFilter>& mesh, float scale);
  // Drops the work not yet begun and joins the pool's threads (the exit does it).
  static void shutdownPool();

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
};
