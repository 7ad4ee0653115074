/*
 * Runs the front step once per call, and resets the frame count when that step reports its end.
 */
#include "engine/input/detail/InjectionTrack.h"

namespace eng::detail {

void InjectionTrack::play(double now) {
  if (steps_.empty()) return;
  if (frame_ == 0) startedAt_ = now;
  const bool finished = steps_.front()(frame_, now - startedAt_);
  ++frame_;
  if (finished) {
    steps_.pop_front();
    frame_ = 0;
  }
}

}  // namespace eng::detail
