#pragma once
// Engine-private: plays an input script's events in the input phase, each in
// the first frame whose unscaled time reaches the event's time. Gestures start
// in that frame and play on over the next ones, side by side with later events.
#include <memory>
#include <vector>

#include "engine/input/detail/InjectionTrack.h"
#include "engine/input/detail/ScriptEvent.h"

namespace eng::detail {

class ScriptPlayer {
 public:
  // Times written to the microsecond still land in the frame they were taken from.
  static constexpr double timeTolerance = 1e-6;

  // `events` in any order; equal times keep their order.
  explicit ScriptPlayer(std::vector<ScriptEvent> events);

  void play(double unscaledNow);
  // Every event has started and every gesture has queued its last event.
  bool finished() const;

 private:
  void start(const ScriptEvent& e, double now);

  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  std::vector<std::shared_ptr<InjectionTrack>> gestures_;
};

}  // namespace eng::detail
