// Work that must run once on every orderly exit.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"

namespace eng::test {
namespace {

TEST(ExitHooks, RunOnceInOrderAndAFailingHookDoesNotStopTheOthers) {
  std::vector<std::string> ran;
  LogCapture log;
  addExitHook("first", [&] { ran.push_back("first"); });
  addExitHook("broken", [] { throw std::runtime_error("disk full"); });
  addExitHook("last", [&] { ran.push_back("last"); });
  addExitHook("first", [&] { ran.push_back("first again"); });  // replaces, keeps its place
  runExitHooks();
  runExitHooks();
  EXPECT_EQ(ran, (std::vector<std::string>{"first again", "last"}));
  EXPECT_TRUE(log.contains("ExitHooks#broken failed: disk full"));
}

TEST(ExitHooks, SignalsBecomeAnOrderlyQuitRequest) {
  installQuitSignals();
  EXPECT_FALSE(quitRequested());
  std::raise(SIGTERM);  // does not end the process
  EXPECT_TRUE(quitRequested());
}

}  // namespace
}  // namespace eng::test
