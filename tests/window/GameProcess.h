#pragma once
// The game binary running in the background in its own window, for tests that
// drive it from outside with real X events (xdotool).
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>
#include <glm/vec2.hpp>

namespace eng::test {

class GameProcess {
 public:
  // Starts vaskor with the arguments; its output goes to `log`.
  GameProcess(const std::string& arguments, std::filesystem::path log);
  // Kills it if it still runs.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Waits until its output holds `text`; false when it ended or the time ran out first.
  bool waitForOutput(std::string_view text, double seconds);
  std::string output() const;
  // Asks it to quit (SIGTERM, as a desktop session ends it) and waits: its exit status, or -1.
  int quit();

 private:
  pid_t pid_ = -1;
  std::filesystem::path log_;
};

// A display of this test's own (a private Xvfb started by scripts/with-display), made the
// process's DISPLAY while it lives: X events go to the window under the pointer, and on a
// shared display another test's window could cover the game's.
class PrivateDisplay {
 public:
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  // The display's name (":93"), or "" when none could be started.
  const std::string& name() const { return name_; }

 private:
  pid_t group_ = -1;
  std::string name_, before_;
};

// True when xdotool is there to send X events.
bool haveXdotool();
// Runs xdotool with the arguments; true when it succeeded.
bool xdotool(const std::string& arguments);
// The X window id of the game's window ("" when none shows).
std::string gameWindow();
// A game point (pixels, origin bottom left) as window coordinates for xdotool ("x y", from
// the top left of a window `height` pixels high).
std::string windowPoint(glm::vec2 gamePoint, int height);

}  // namespace eng::test
