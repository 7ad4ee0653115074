#pragma once
// A failure of the preference store: not opened, a key read as the wrong type,
// a value it cannot hold, or the file could not be written.
#include <stdexcept>

namespace eng {

class PrefError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
