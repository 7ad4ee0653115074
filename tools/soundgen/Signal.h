#pragma once
// A mono sound being made: samples in -1..1 at a rate in frames per second.
// Lengths are whole frames, so a clip made for 0.25 s lasts exactly that.
#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;  // frames per second of every clip, the device's own rate

class Signal {
 public:
  Signal() = default;
  Signal(double seconds, int rate = kRate);  // silence

  int rate() const { return rate_; }
  size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `other` scaled by `gain`, starting `offset` seconds in; what runs past
  // the end is cut, so mixing never changes a clip's length.
  Signal& mix(const Signal& other, double offset = 0.0, float gain = 1.0f);
  Signal& gain(float factor);
  // Multiplies sample by sample with `other` (amplitude modulation).
  Signal& modulate(const Signal& other);
  // Scales so the loudest sample reaches `peak` (0..1); silence stays silent.
  Signal& normalize(float peak);
  // Linear fades at the start and the end, in seconds.
  Signal& fade(double in, double out);

 private:
  int rate_ = kRate;
  std::vector<float> samples_;
};

}  // namespace soundgen
