#pragma once
// Records every input event as the input phase applies it (the window's, an
// injector's, a script's alike), with the unscaled time of its frame, and
// writes them as an input script (InputScript) that replays to the same
// frames at the same frame rate.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

namespace detail {
class Recording;
}

class InputRecorder {
 public:
  // Records from the next input phase on. One recorder at a time: a new one takes over.
  InputRecorder();
  // Stops recording.
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Events recorded so far.
  size_t size() const;
  // The recording as an input script: a JSON list, one event a line.
  std::string json() const;

 private:
  std::shared_ptr<detail::Recording> recording_;
};

}  // namespace eng
