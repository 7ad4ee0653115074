#pragma once
// A two-pole filter (the audio EQ cookbook's low-pass, high-pass and
// band-pass), run over a signal in place. It keeps its state between calls:
// one filter per signal, or two calls filter one sound in two parts.
#include "Signal.h"

namespace soundgen {

class Biquad {
 public:
  // Cut-off or centre `hz`; `q` 0.707 is flat, higher rings at the cut-off.
  static Biquad lowPass(double hz, double q = 0.7071, int rate = kRate);
  static Biquad highPass(double hz, double q = 0.7071, int rate = kRate);
  // Peak gain 1 at `hz`; higher `q` is narrower.
  static Biquad bandPass(double hz, double q, int rate = kRate);

  Signal& apply(Signal& signal);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;  // normalised by a0
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
