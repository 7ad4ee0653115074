/*
 * Gives each object an empty folder of its own and deletes it with the object.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace eng::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter several folders within
  // one.
  path_ = std::filesystem::temp_directory_path() /
          ("vaskor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // With an error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace eng::test
