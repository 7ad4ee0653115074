#pragma once
// Engine-private: one injector's gestures, played one after another, one step a
// frame in the input phase.
#include <deque>
#include <functional>

namespace eng::detail {

class InjectionTrack {
 public:
  // One frame of a gesture: `frame` counts from 0, `elapsed` is unscaled seconds
  // since its first frame. Returns true once it has queued its last event.
  using Step = std::function<bool(int frame, double elapsed)>;

  void add(Step step) { steps_.push_back(std::move(step)); }
  // Runs the current gesture's step for this frame; the next gesture starts next frame.
  void play(double unscaledNow);
  bool idle() const { return steps_.empty(); }

 private:
  std::deque<Step> steps_;
  int frame_ = 0;
  double startedAt_ = 0.0;
};

}  // namespace eng::detail
