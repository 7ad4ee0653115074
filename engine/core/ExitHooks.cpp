/*
 * Keeps a list of named hooks and two quit flags for the whole process. A quit request only raises
 * a flag: nothing here ends the run or starts the hooks, so the code that polls quitRequested has
 * to do both.
 */
#include "engine/core/ExitHooks.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

struct Hook {
  std::string name;
  std::function<void()> run;
};

std::vector<Hook> gHooks;
bool gHooksRan = false;
volatile std::sig_atomic_t gQuitSignal = 0;
std::atomic<bool> gQuit{false};

// Only sets a sig_atomic_t, since a signal may interrupt an allocation or a held lock.
extern "C" void onQuitSignal(int) {
  gQuitSignal = 1;
}

}  // namespace

void addExitHook(const std::string& name, std::function<void()> hook) {
  for (auto& h : gHooks) {
    if (h.name == name) {
      h.run = std::move(hook);
      return;
    }
  }
  gHooks.push_back({name, std::move(hook)});
}

void runExitHooks() {
  if (gHooksRan) return;
  // Set before the loop, so a hook that calls runExitHooks itself returns at once.
  gHooksRan = true;
  for (auto& h : gHooks) {
    try {
      h.run();
    } catch (const std::exception& e) {
      log("ExitHooks#" + h.name + " failed: " + e.what());
    }
  }
}

void clearExitHooks() {
  gHooks.clear();
  gHooksRan = false;
  gQuit = false;
  gQuitSignal = 0;
}

void requestQuit() {
  gQuit = true;
}
bool quitRequested() {
  return gQuit || gQuitSignal != 0;
}

void installQuitSignals() {
  std::signal(SIGINT, onQuitSignal);
  std::signal(SIGTERM, onQuitSignal);
}

}  // namespace eng
