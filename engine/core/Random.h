#pragma once
// The engine's own random integers. Results are the same with every standard
// library: a fixed generator (xoshiro128**) and our own mapping to a range.
// Every owner draws from its own stream, seeded from the run seed and the
// owner's serial, so the same seed and the same input repeat a run.
#include <cstdint>
#include <string_view>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed);

  // Stream of an owner: a component's instance identifier, or any serial.
  static Random forOwner(uint64_t serial);
  // Stream of a process-wide owner, named so that two owners never share one.
  static Random forName(std::string_view owner);

  // Run seed: set from --seed; without it, drawn from the system at start.
  static void setRunSeed(uint64_t seed);
  static uint64_t runSeed();

  uint32_t nextU32();
  // Uniform integer with lo <= r <= hi (lo <= hi).
  int32_t range_inclusive(int32_t lo, int32_t hi);
  // Uniform integer with lo <= r < hi (lo < hi).
  int32_t range_exclusive(int32_t lo, int32_t hi);
  // Uniform float in [0, 1).
  float value01();
  // Uniform float with lo <= r <= hi.
  float range(float lo, float hi);

 private:
  uint32_t below(uint64_t bound);  // 0 <= r < bound, bound in [1, 2^32]
  uint32_t s_[4];
};

}  // namespace eng
