/*
 * Holds the sample arithmetic that sounds are built with: the operations here work in place, keep
 * the length and return the signal itself, so that calls can be chained.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Signal::Signal(double seconds, int rate)
    : rate_(rate), samples_(static_cast<size_t>(std::lround(std::max(seconds, 0.0) * rate))) {}

// What would run past the end is dropped, and a negative offset counts as 0.
Signal& Signal::mix(const Signal& other, double offset, float gain) {
  const auto start = static_cast<size_t>(std::lround(std::max(offset, 0.0) * rate_));
  for (size_t i = 0; i < other.size() && start + i < size(); ++i)
    samples_[start + i] += gain * other[i];
  return *this;
}

Signal& Signal::gain(float factor) {
  for (float& s : samples_) s *= factor;
  return *this;
}

Signal& Signal::modulate(const Signal& other) {
  for (size_t i = 0; i < size(); ++i) samples_[i] *= i < other.size() ? other[i] : 0.0f;
  return *this;
}

Signal& Signal::normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Silence is left as it is, since there is no peak to divide by.
  return loudest > 0.0f ? gain(peak / loudest) : *this;
}

Signal& Signal::fade(double in, double out) {
  const double n = static_cast<double>(size());
  const double inFrames = in * rate_, outFrames = out * rate_;
  for (size_t i = 0; i < size(); ++i) {
    double g = 1.0;
    if (inFrames > 0 && i < inFrames) g = i / inFrames;
    // With 1000 frames and a closing fade of 100, frame 900 gets 0.99 and frame 999 gets 0. Where
    // both fades overlap, the lower gain wins.
    if (outFrames > 0 && n - i <= outFrames) g = std::min(g, (n - 1 - i) / outFrames);
    samples_[i] *= static_cast<float>(std::max(g, 0.0));
  }
  return *this;
}

}  // namespace soundgen
