#pragma once
// Puts the process-wide screen facts back as they were when a test ends, so
// the tests of one binary also pass when they share a process.
#include "engine/core/Screen.h"

namespace eng::test {

class ScreenGuard {
 public:
  ScreenGuard() : saved_(screen()) {}
  ~ScreenGuard() { screen() = saved_; }
  ScreenGuard(const ScreenGuard&) = delete;
  ScreenGuard& operator=(const ScreenGuard&) = delete;

 private:
  Screen saved_;
};

}  // namespace eng::test
