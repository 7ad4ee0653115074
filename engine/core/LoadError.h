#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A scene or template that cannot be loaded. The message names the file, the
// object path and the field: "scenes/Menu.json: /Canvas/Title: Text.size: expected a number".
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
