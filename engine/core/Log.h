#pragma once
// The engine's debug log: one line per message, to standard error and to any
// sinks that tests or tools attach. It carries no behaviour.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

void log(std::string_view line);

// Collects every line logged while it lives (for tests and the golden run).
// Other threads may log while it is read.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A copy of the lines so far, in the order they were logged.
  std::vector<std::string> lines() const;
  bool contains(std::string_view fragment) const;

 private:
  std::vector<std::string> lines_;
};

// Silences standard error output of the log (the lines still reach captures).
void setLogEcho(bool echo);

}  // namespace eng
