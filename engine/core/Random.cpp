/*
 * Keeps one process-wide run seed, derives from it a generator for a given serial or name, and
 * maps raw 32-bit draws to integer and float ranges. Seeds pass through a mixing step, so
 * neighbouring serials start from very different states. A generator reads the run seed only when
 * it is made, so setting a new one leaves existing generators as they are.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace eng {
namespace {

uint64_t gRunSeed = [] {
  std::random_device device;
  auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<uint64_t>(device()) << 32) ^ device() ^ now;
}();

uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = splitmix64(x), b = splitmix64(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would yield zeros for ever, since a step only shifts, rotates and xors it.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

Random Random::forOwner(uint64_t serial) {
  uint64_t x = gRunSeed ^ (serial * 0xD1B54A32D192ED03ull);
  return Random(splitmix64(x));
}

Random Random::forName(std::string_view owner) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : owner) hash = (hash ^ c) * 1099511628211ull;
  return forOwner(hash);
}

void Random::setRunSeed(uint64_t seed) {
  gRunSeed = seed;
}
uint64_t Random::runSeed() {
  return gRunSeed;
}

uint32_t Random::nextU32() {
  const uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

uint32_t Random::below(uint64_t bound) {
  // Rejection sampling: every value below bound is equally likely.
  if (bound == (1ull << 32)) return nextU32();
  const uint32_t b = static_cast<uint32_t>(bound);
  // For a bound of 10, 2^32 % 10 is 6, so draws from 4294967290 up are thrown away. A power of two
  // divides evenly: the limit wraps to 0 and nothing is rejected.
  const uint32_t limit = static_cast<uint32_t>((1ull << 32) - ((1ull << 32) % b));
  uint32_t r;
  do r = nextU32();
  while (limit != 0 && r >= limit);
  return r % b;
}

int32_t Random::range_inclusive(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  // Done in 64 bits, since the full int32 range spans 2^32 values, which `below` accepts.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int32_t>(static_cast<int64_t>(lo) + below(span));
}

int32_t Random::range_exclusive(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int32_t>(static_cast<int64_t>(lo) + below(span));
}

float Random::value01() {
  // The top 24 bits fit a float exactly; the largest gives 16777215/16777216, so 1 is never
  // reached.
  return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

float Random::range(float lo, float hi) {
  // Scaling by 1/(2^24 - 1) instead lets the top draw reach a factor of 1.
  return lo + (hi - lo) * (static_cast<float>(nextU32() >> 8) * (1.0f / 16777215.0f));
}

}  // namespace eng
