// The log is written from the main thread and the proximity worker at once.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace eng::test
