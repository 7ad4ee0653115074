#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/match/SharedList.h"

namespace {

// A writer appends 0, 1, 2 ... and empties the list every thousand items while
// a reader takes snapshots: each snapshot must be a run of consecutive numbers.
TEST(SharedList, WriterAndSnapshotReaderOnTwoThreads) {
  constexpr int kItems = 5000;
  SharedList<int> list;
  std::atomic<bool> done = false;
  int badSnapshots = 0;
  int snapshots = 0;

  std::thread reader([&] {
    do {
      const std::vector<int> seen = list.snapshot();
      for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i] != seen[i - 1] + 1) ++badSnapshots;
      if (list.size() > 1000) ++badSnapshots;
      ++snapshots;
    } while (!done);
  });
  for (int i = 0; i < kItems; ++i) {
    if (i % 1000 == 0) list.clear();
    auto items = list.lock();
    items->push_back(i);
  }
  done = true;
  reader.join();

  EXPECT_EQ(badSnapshots, 0);
  EXPECT_GT(snapshots, 0);
  const std::vector<int> last = list.snapshot();
  ASSERT_EQ(last.size(), 1000u);
  EXPECT_EQ(last.front(), 4000);
  EXPECT_EQ(last.back(), kItems - 1);
}

}  // namespace
