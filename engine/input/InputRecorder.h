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
  // The same, and keeps `file` a complete script of what is recorded after every event, so
  // that a run that crashes still leaves its input. Throws std::runtime_error when the file
  // cannot be written.
  explicit InputRecorder(const std::filesystem::path& file);
  // Stops recording.
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Events recorded so far.
  size_t size() const;
  // The recording as an input script: a JSON list, one event a line.
  std::string json() const;
  // False once writing to the file failed (always true without a file).
  bool fileGood() const;

 private:
  std::shared_ptr<detail::Recording> recording_;
};

}  // namespace eng
