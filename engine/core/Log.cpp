/*
 * Sends each line to standard error and to every live LogCapture. One mutex guards the echo flag,
 * the capture list and the captured lines, so lines from several threads arrive in the same order
 * everywhere.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {

std::mutex gLogMutex;
std::vector<std::vector<std::string>*> gCaptures;
bool gEcho = true;

}  // namespace

void log(std::string_view line) {
  std::lock_guard lock(gLogMutex);
  // The length is passed because a string_view need not end in a null.
  if (gEcho) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  for (auto* capture : gCaptures) capture->emplace_back(line);
}

void setLogEcho(bool echo) {
  std::lock_guard lock(gLogMutex);
  gEcho = echo;
}

LogCapture::LogCapture() {
  std::lock_guard lock(gLogMutex);
  gCaptures.push_back(&lines_);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(gLogMutex);
  // Leaves the list before lines_ is destroyed, so log never writes through a dead pointer.
  std::erase(gCaptures, &lines_);
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(gLogMutex);
  return lines_;
}

bool LogCapture::contains(std::string_view fragment) const {
  std::lock_guard lock(gLogMutex);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace eng
