/*
 * Turns a frequency and a sharpness into five recurrence coefficients, then computes each output
 * sample from the current input and the last two inputs and outputs.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

struct Terms {
  double cosw, alpha;
};

// At a quarter of the rate with q 0.5, cosw is 0 and alpha 1, so lowPass ends with b values 0.25,
// 0.5, 0.25 after division by a0.
Terms terms(double hz, double q, int rate) {
  const double w = 2.0 * std::numbers::pi * hz / rate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double hz, double q, int rate) {
  const auto [c, a] = terms(hz, q, rate);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highPass(double hz, double q, int rate) {
  const auto [c, a] = terms(hz, q, rate);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandPass(double hz, double q, int rate) {
  const auto [c, a] = terms(hz, q, rate);
  return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Signal& Biquad::apply(Signal& signal) {
  for (size_t i = 0; i < signal.size(); ++i) {
    const double x = signal[i];
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot is filled first, or both would hold the new sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    signal[i] = static_cast<float>(y);
  }
  return signal;
}

}  // namespace soundgen
