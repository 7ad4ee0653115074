#pragma once
// An input script: a list of timed input events at screen points, read from
// JSON (the format is in the README, "Input scripts"), played into a world
// through the same queue as the window's events, so the game sees them as
// real input. Tests, benchmarks and bug reports use it; InputRecorder writes it.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

namespace detail {
struct ScriptEvent;
class ScriptPlayer;
}  // namespace detail

// A script that cannot be read. The message names the event (counted from 0) and
// the field at fault, such as: event [3] ("tap"): "at": must be [x, y], two numbers.
class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputScript {
 public:
  // Throws InputScriptError.
  static InputScript parse(std::string_view json);
  // Throws InputScriptError, also for a file that cannot be read.
  static InputScript load(const std::filesystem::path& file);

  InputScript();
  ~InputScript();
  InputScript(const InputScript&);
  InputScript& operator=(const InputScript&);
  InputScript(InputScript&&) noexcept;
  InputScript& operator=(InputScript&&) noexcept;

  // Number of events in the file.
  size_t size() const;
  // The time of the last event, unscaled seconds (0 for an empty script).
  double lastTime() const;

  // Where a script that is playing stands; it plays on if this is dropped.
  class Playback {
   public:
    // Every event has played and reached the game (none waits in the input queue).
    bool finished() const;

   private:
    friend class InputScript;
    std::shared_ptr<const detail::ScriptPlayer> player_;
  };

  // Plays the events into the world's input phase: each in the first frame whose unscaled
  // time (seconds since the world began) reaches the event's time; a gesture starts in that
  // frame and plays on over the next ones, side by side with later events.
  Playback play(World& world) const;

 private:
  std::vector<detail::ScriptEvent> events_;
};

}  // namespace eng
