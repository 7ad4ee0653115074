#pragma once
// How a web request ended, as its owner receives it on the main thread.
#include <string>

namespace eng {

struct WebResult {
  // True when an answer arrived whole with an HTTP status below 400.
  bool ok = false;
  // HTTP status of the answer (after redirects); 0 when none arrived.
  long status = 0;
  // Empty when ok; otherwise why it failed ("HTTP 500 Internal Server Error",
  // "Timeout was reached", "answer larger than 1048576 bytes" ...).
  std::string error;
  // The answer's body when ok; empty on any error, also an HTTP error status.
  std::string body;
};

}  // namespace eng
