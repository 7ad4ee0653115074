#pragma once
// Amplitude over time, applied to a signal by multiplication.
#include <utility>
#include <vector>

#include "Signal.h"

namespace soundgen {

class Envelope {
 public:
  // Straight lines through (seconds, level) points in time order; the level
  // before the first point is the first's, after the last the last's.
  explicit Envelope(std::vector<std::pair<double, float>> points);
  // A rise over `attack` seconds, then a fall that halves every `halfLife` seconds.
  static Envelope percussive(double attack, double halfLife);
  // Attack, decay to a sustain level, held, and a release that ends the signal.
  static Envelope adsr(double attack, double decay, float sustain, double release, double total);

  float at(double seconds) const;
  Signal& apply(Signal& signal) const;

 private:
  std::vector<std::pair<double, float>> points_;
  double halfLife_ = 0.0;  // > 0: exponential fall after the last point
};

}  // namespace soundgen
