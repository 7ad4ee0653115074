/*
 * Generates raw sound frame by frame. Tones advance a phase counted in cycles, 0 to 1, and read
 * the waveform there. Noise and the plucked string draw on a small generator seeded anew in each
 * call, so equal arguments give equal sounds.
 */
#include "Oscillators.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {
namespace {

// Smooths the jump of a waveform at phase 0 over one frame either side.
double polyBlep(double phase, double step) {
  // Just after the jump the result rises from -1 to 0, just before it from 0 to 1. A saw subtracts
  // it and so meets at 0 from both sides instead of leaping from 1 to -1.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double waveAt(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw:
      return 2.0 * phase - 1.0 - polyBlep(phase, step);
    case Wave::Square: {
      // Shifted by half a cycle, so that the falling edge at 0.5 lies at phase 0 for polyBlep.
      const double second = std::fmod(phase + 0.5, 1.0);
      return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(second, step);
    }
  }
  return 0.0;
}

class XorShift {
 public:
  // A state of 0 would stay 0 for good, so that seed is replaced.
  explicit XorShift(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
  }

 private:
  uint32_t state_;
};

}  // namespace

Signal tone(Wave wave, double from, double to, double seconds, int rate) {
  Signal out(seconds, rate);
  const double n = static_cast<double>(out.size());
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double hz = from * std::pow(to / from, i / n);
    const double step = hz / rate;
    out[i] = static_cast<float>(waveAt(wave, phase, step));
    phase = std::fmod(phase + step, 1.0);
  }
  return out;
}

Signal noise(double seconds, uint32_t seed, int rate) {
  Signal out(seconds, rate);
  XorShift random(seed);
  for (size_t i = 0; i < out.size(); ++i) out[i] = random.next();
  return out;
}

Signal pluck(double hz, double seconds, float damping, uint32_t seed, int rate) {
  Signal out(seconds, rate);
  // Whole frames only, so the pitch is rounded: 440 Hz at a rate of 44100 gives 100 frames, or 441
  // Hz.
  const auto period = static_cast<size_t>(std::max(2.0, std::round(rate / hz)));
  std::vector<float> line(period);
  XorShift random(seed);
  for (float& s : line) s = random.next();
  size_t at = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t next = (at + 1) % period;
    out[i] = line[at];
    line[at] = damping * 0.5f * (line[at] + line[next]);
    at = next;
  }
  return out;
}

}  // namespace soundgen
