// The log is written from the main thread and the proximity worker at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"

namespace eng::test {
namespace {

TEST(LogThreads, LinesFromTwoThreadsAreAllKeptWhole) {
  setLogEcho(false);
  LogCapture capture;
  auto writer = [](const char* who) {
    for (int i = 0; i < 2000; ++i) log(std::string(who) + "#" + std::to_string(i));
  };
  std::thread a(writer, "A"), b(writer, "B");
  a.join();
  b.join();
  ASSERT_EQ(capture.lines().size(), 4000u);
  int fromA = 0;
  for (const auto& line : capture.lines()) fromA += line.rfind("A#", 0) == 0;
  EXPECT_EQ(fromA, 2000);
}

// A test reads its capture while a worker thread is still logging.
TEST(LogThreads, ACaptureIsReadWhileAnotherThreadLogs) {
  setLogEcho(false);
  LogCapture capture;
  std::atomic<bool> done = false;
  std::thread writer([&done] {
    for (int i = 0; i < 2000; ++i) log("W#" + std::to_string(i));
    done = true;
  });
  size_t seen = 0;
  while (!done) {
    const size_t now = capture.lines().size();
    EXPECT_GE(now, seen);
    seen = now;
    capture.contains("W#1999");
  }
  writer.join();
  EXPECT_EQ(capture.lines().size(), 2000u);
  EXPECT_TRUE(capture.contains("W#1999"));
}

}  // namespace
}  // namespace eng::test
