// The engine's random integers: bounds, streams, and the same values everywhere.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/Random.h"

namespace eng::test {
namespace {

TEST(Random, InclusiveDrawsReachBothBoundsAndExclusiveNeverTheUpper) {
  Random r(42);
  std::set<int> inclusive, exclusive;
  // With 2000 draws from at most five values, a missing value is practically impossible, and the
  // fixed seed makes the outcome the same on each run.
  for (int i = 0; i < 2000; ++i) {
    inclusive.insert(r.range_inclusive(0, 4));
    exclusive.insert(r.range_exclusive(0, 4));
  }
  EXPECT_EQ(inclusive, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(exclusive, (std::set<int>{0, 1, 2, 3}));
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 4294967295, does not fit a signed 32-bit integer, so computing it
    // as one would overflow.
    const int32_t wide = r.range_exclusive(INT32_MIN, INT32_MAX);
    EXPECT_NE(wide, INT32_MAX);
  }
  EXPECT_EQ(r.range_inclusive(7, 7), 7);
}

TEST(Random, SameSeedSameOwnerRepeatsAndOwnersDiffer) {
  Random::setRunSeed(1234);
  Random a = Random::forOwner(5), b = Random::forOwner(5), c = Random::forOwner(6);
  Random named = Random::forName("StoredData");
  int same = 0, differ = 0;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range_exclusive(0, 50000);
    // Each comparison adds 0 or 1. Out of 50000 values two unrelated streams may agree now and
    // then, hence more than 95 differences rather than exactly 100.
    same += x == b.range_exclusive(0, 50000);
    differ += x != c.range_exclusive(0, 50000);
  }
  EXPECT_EQ(same, 100);
  EXPECT_GT(differ, 95);
  Random::setRunSeed(1234);
  EXPECT_EQ(Random::forName("StoredData").nextU32(), named.nextU32());
}

// Pinned values: a change here changes every recorded run.
TEST(Random, ValuesAreFixedForASeed) {
  Random r(2024);
  const int32_t expected[] = {94, 83, 28, 11, 68, 96, 91, 33};
  for (int32_t e : expected) EXPECT_EQ(r.range_inclusive(0, 99), e);
}

}  // namespace
}  // namespace eng::test
