#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace eng {
namespace {

std::runtime_error systemError(const std::string& what, int error) {
  return std::runtime_error(what + ": " + std::strerror(error));
}

std::string tempPrefix(const std::filesystem::path& file) {
  return file.filename().string() + ".tmp-";
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%dT%H%M%S", &utc);
  return text;
}

// Writes all of `text` to `fd`, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void replaceFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
  std::string temp = (dir / (tempPrefix(file) + "XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw systemError("cannot create " + temp, errno);
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    ::unlink(temp.c_str());
    throw systemError("cannot write " + temp, error);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw systemError("cannot replace " + file.string(), error);
  }
  // Make the rename itself durable; the data is safe either way, so a failure
  // here only risks the previous version coming back after a power loss.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

void removeStaleTemporaries(const std::filesystem::path& file) {
  // Left by a write that was cut short; the real file is still whole.
  const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
  const std::string prefix = tempPrefix(file);
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with(prefix)) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

std::optional<std::string> readFileIfPresent(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (error) throw std::runtime_error("cannot be read: " + error.message());
  if (status.type() != std::filesystem::file_type::regular) {
    throw std::runtime_error("not a regular file");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be opened");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot be read");
  return text;
}

std::filesystem::path setAsideDamagedFile(const std::filesystem::path& file) {
  const std::string base = file.string() + ".damaged-" + utcStamp();
  std::string target = base;
  std::error_code error;
  for (int n = 1; std::filesystem::symlink_status(target, error).type() !=
                  std::filesystem::file_type::not_found;
       ++n) {
    target = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(file, target, error);
  if (error) throw std::runtime_error(error.message());
  return target;
}

}  // namespace eng
