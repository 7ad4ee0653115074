/*
 * Multiplies each sample by the level at its time, interpolated between points whose order the
 * constructor checks, then held or halving after the last.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {

Envelope::Envelope(std::vector<std::pair<double, float>> points) : points_(std::move(points)) {
  if (points_.empty()) throw std::invalid_argument("an envelope needs a point");
  if (!std::is_sorted(points_.begin(), points_.end(),
                      [](auto& a, auto& b) { return a.first < b.first; }))
    throw std::invalid_argument("envelope points must be in time order");
}

Envelope Envelope::percussive(double attack, double halfLife) {
  Envelope e({{0.0, 0.0f}, {attack, 1.0f}});
  e.halfLife_ = halfLife;
  return e;
}

Envelope Envelope::adsr(double attack, double decay, float sustain, double release, double total) {
  // Keeps the points in order when the release is too long: attack 0.1, decay 0.2, release 0.5,
  // total 0.4 starts it at 0.3, not -0.1.
  const double releaseAt = std::max(attack + decay, total - release);
  return Envelope({{0.0, 0.0f},
                   {attack, 1.0f},
                   {attack + decay, sustain},
                   {releaseAt, sustain},
                   {total, 0.0f}});
}

float Envelope::at(double t) const {
  if (t <= points_.front().first) return points_.front().second;
  for (size_t i = 1; i < points_.size(); ++i) {
    const auto& [t1, l1] = points_[i];
    // The first point not before t ends the segment, so t0 < t and the divisor t1 - t0 isn't zero,
    // even when two points share a time.
    if (t <= t1) {
      const auto& [t0, l0] = points_[i - 1];
      return static_cast<float>(l0 + (l1 - l0) * (t - t0) / (t1 - t0));
    }
  }
  const auto& [tEnd, lEnd] = points_.back();
  // One halfLife_ after the last point the level is half of lEnd.
  if (halfLife_ > 0.0) return static_cast<float>(lEnd * std::exp2(-(t - tEnd) / halfLife_));
  return lEnd;
}

Signal& Envelope::apply(Signal& signal) const {
  for (size_t i = 0; i < signal.size(); ++i)
    signal[i] *= at(static_cast<double>(i) / signal.rate());
  return signal;
}

}  // namespace soundgen
