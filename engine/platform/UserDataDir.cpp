/*
 * Finds and creates the per-user directory, and holds the process's current one behind a mutex.
 * userDataDir() only returns a path; userDataFile() works from whatever setCurrentUserDataDir()
 * stored.
 */
#include "engine/platform/UserDataDir.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PrefError.h"

namespace eng {
namespace {

std::filesystem::path created(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // The second test covers a path that exists as something other than a directory.
  if (error || !std::filesystem::is_directory(dir)) {
    throw PrefError("UserDataDir: cannot create " + dir.string() + ": " +
                    (error ? error.message() : "not a directory"));
  }
  return dir;
}

std::mutex currentLock;
std::filesystem::path current;  // under currentLock

}  // namespace

std::filesystem::path userDataDir(const std::optional<std::filesystem::path>& override) {
  if (override) return created(*override);

  // SDL_GetPrefPath needs no SDL_Init and creates the directory itself.
  if (char* sdlPath = SDL_GetPrefPath("Vaskor", "VaskorRTS")) {
    std::filesystem::path dir(sdlPath);
    // SDL allocated the string, so it is freed here, once the path has its own copy.
    SDL_free(sdlPath);
    return created(dir);
  }
  log(std::string("UserDataDir: SDL has no per-user directory: ") + SDL_GetError());

  const char* home = std::getenv("HOME");
  if (!home || !*home) throw PrefError("UserDataDir: no per-user directory and no HOME");
  return created(std::filesystem::path(home) / ".local" / "share" / "vaskor");
}

void setCurrentUserDataDir(const std::filesystem::path& dir) {
  std::lock_guard lock(currentLock);
  current = dir;
}

std::filesystem::path currentUserDataDir() {
  std::lock_guard lock(currentLock);
  return current;
}

std::filesystem::path userDataFile(std::string_view name) {
  // "../a/b.png" becomes "b.png", while "shots/" has no last part and gives an empty path below. A
  // bare ".." survives filename(), hence the explicit test.
  const std::filesystem::path file = std::filesystem::path(name).filename();
  const std::filesystem::path dir = currentUserDataDir();
  if (dir.empty() || file.empty() || file == "." || file == "..") return {};
  return dir / file;
}

}  // namespace eng
