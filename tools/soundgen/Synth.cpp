/*
 * Makes and shapes clips frame by frame in plain loops. Pitches and cut-offs come in as curves of
 * time in seconds, which the loops evaluate at every frame. `sweep` and `room` rework the signal
 * they are given, while the other signal functions return a new one. Randomness comes only from a
 * seeded generator.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Biquad.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Our own small generator for wobble, so a seed gives the same sound everywhere.
class Wobble {
 public:
  explicit Wobble(uint32_t seed) : state_(seed ? seed : 1u) {}
  double next() {  // -1..1
    // Unsigned arithmetic wraps at 2^32, and dividing by 2^31 maps the state to -1 up to just
    // under 1.
    state_ = state_ * 1664525u + 1013904223u;
    return state_ / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

}  // namespace

Curve glide(double from, double to, double seconds) {
  // Testing the end first keeps a glide of zero seconds from dividing by zero. From 200 to 100
  // over 0.5 s, t = 0.25 gives 150.
  return [=](double t) { return t >= seconds ? to : from + (to - from) * t / seconds; };
}

Signal& sweep(Signal& signal, Pass pass, const Curve& hz, double damping) {
  double low = 0.0, band = 0.0;
  const double limit = signal.rate() / 6.0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const double t = static_cast<double>(i) / signal.rate();
    // At the limit, a sixth of the rate, the sine is 0.5, so f tops out at 1.
    const double f =
        2.0 * std::sin(std::numbers::pi * std::clamp(hz(t), 10.0, limit) / signal.rate());
    // Both states carry over between frames; `low` must take the old `band` before `band` takes
    // the new `high`.
    low += f * band;
    const double high = signal[i] - low - damping * band;
    band += f * high;
    signal[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::Band ? band : high);
  }
  return signal;
}

Signal vibrato(Wave wave, double hz, double seconds, double rateHz, double cents, double delay,
               int rate) {
  Signal out(seconds, rate);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Depth climbs over 0.3 s once the delay is past. As 1200 cents double the frequency, 50 cents
    // at 440 Hz peak near 452.9 Hz.
    const double depth = t < delay ? 0.0 : std::min(1.0, (t - delay) / 0.3) * cents;
    const double f = hz * std::exp2(depth * std::sin(kTwoPi * rateHz * t) / 1200.0);
    double v = 0.0;
    switch (wave) {
      case Wave::Sine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::Triangle:
        v = 1.0 - 4.0 * std::abs(phase - 0.5);
        break;
      case Wave::Saw:
        v = 2.0 * phase - 1.0;
        break;
      case Wave::Square:
        v = phase < 0.5 ? 1.0 : -1.0;
        break;
    }
    out[i] = static_cast<float>(v);
    // Adding up phase, rather than computing it from t, keeps the wave unbroken while f changes.
    phase = std::fmod(phase + f / rate, 1.0);
  }
  // The jumps in these two waves are rounded off at eight times the pitch, at most 6 kHz: 440 Hz
  // gives 3520 Hz.
  if (wave == Wave::Saw || wave == Wave::Square)
    Biquad::lowPass(std::min(hz * 8.0, 6000.0), 0.7071, rate).apply(out);
  return out;
}

Signal voiced(const Curve& pitch, double seconds, double jitter, uint32_t seed, int rate) {
  Signal out(seconds, rate);
  Wobble wobble(seed);
  double phase = 0.0, drift = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The weights add up to 1, so drift stays within -1..1 and the pitch within 8 times `jitter`
    // of its curve.
    drift = 0.995 * drift + 0.005 * wobble.next();  // a slow random wander
    const double f = pitch(t) * (1.0 + jitter * 8.0 * drift);
    // A soft pulse: rich enough for the formants to shape, without a buzz.
    out[i] = static_cast<float>(
        std::sin(kTwoPi * phase) + 0.5 * std::sin(2.0 * kTwoPi * phase) +
        0.33 * std::sin(3.0 * kTwoPi * phase) + 0.25 * std::sin(4.0 * kTwoPi * phase) +
        0.2 * std::sin(5.0 * kTwoPi * phase) + 0.16 * std::sin(6.0 * kTwoPi * phase));
    // Dropping whole turns makes no click, as every partial is a whole multiple of the phase.
    phase = std::fmod(phase + f / rate, 1.0);
  }
  return out;
}

Signal vowel(const Signal& source, const Curve& f1, const Curve& f2, const Curve& f3) {
  // `sweep` works in place, so each formant filters its own copy of the source.
  Signal a = source, b = source, c = source;
  sweep(a, Pass::Band, f1, 0.25);
  sweep(b, Pass::Band, f2, 0.2);
  sweep(c, Pass::Band, f3, 0.2);
  Signal out(source.seconds(), source.rate());
  return out.mix(a, 0.0, 1.0f).mix(b, 0.0, 0.5f).mix(c, 0.0, 0.2f);
}

Signal& room(Signal& signal, float wet, double size) {
  const int rate = signal.rate();
  const double combs[] = {0.0297, 0.0371, 0.0411, 0.0437};
  const double allpasses[] = {0.005, 0.0017};
  Signal sum(signal.seconds(), rate);
  for (double seconds : combs) {
    // The line is a ring whose length is the modulus below, so it must hold at least one frame.
    // 0.0297 s at 44.1 kHz gives 1309.
    std::vector<float> line(static_cast<size_t>(seconds * size * rate), 0.0f);
    float damped = 0.0f;
    for (size_t i = 0, at = 0; i < signal.size(); ++i, at = (at + 1) % line.size()) {
      const float out = line[at];
      damped = 0.6f * out + 0.4f * damped;  // the walls soak up the highs
      // Feedback of 0.8 stays below 1, so the echoes die away.
      line[at] = signal[i] + 0.8f * damped;
      sum[i] += out * 0.25f;
    }
  }
  for (double seconds : allpasses) {
    std::vector<float> line(static_cast<size_t>(seconds * rate), 0.0f);
    // These run one after the other on the sum, not side by side like the combs.
    for (size_t i = 0, at = 0; i < sum.size(); ++i, at = (at + 1) % line.size()) {
      const float delayed = line[at];
      const float in = sum[i];
      line[at] = in + 0.5f * delayed;
      sum[i] = delayed - 0.5f * in;
    }
  }
  return signal.mix(sum, 0.0, wet);
}

Signal halfRate(const Signal& signal) {
  Signal filtered = signal;
  // Filtering must come before samples are dropped, or content above half the new rate would fold
  // back as false tones. The two Q values together approximate a fourth-order Butterworth.
  Biquad::lowPass(9000.0, 0.54).apply(filtered);
  Biquad::lowPass(9000.0, 1.31).apply(filtered);
  // The duration is worked back from whole frames, dropping an odd last one: 11025 frames become
  // 5512 at 22.05 kHz.
  Signal out(static_cast<double>(signal.size() / 2) / (signal.rate() / 2), signal.rate() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = filtered[2 * i];
  return out;
}

}  // namespace soundgen
