#include "engine/platform/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

using Json = nlohmann::json;

constexpr const char* kTempPrefix = "prefs.json.tmp-";
// Doubles from here on round to an infinite float; just below, to the largest
// finite one (the shortest decimal of that float lies a little above it).
constexpr double kFloatOverflow = 0x1.ffffffp127;

std::string systemError(const std::string& what, int error) {
  return "PrefStore: " + what + ": " + std::strerror(error);
}

// Shortest decimal of the float when it reads back as the same float, so the
// file stays readable; otherwise the exact double.
double toJsonNumber(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof(text), value);
  double shortest = 0;
  auto read = std::from_chars(text, written.ptr, shortest);
  if (written.ec == std::errc{} && read.ec == std::errc{} &&
      static_cast<float>(shortest) == value) {
    return shortest;
  }
  return static_cast<double>(value);
}

struct Member {
  std::optional<std::variant<int32_t, float, std::string>> value;  // none when it cannot be one
  const char* problem = nullptr;
};

// A member of the file's "int", "float" or "text" object as a value of that type.
Member readMember(std::string_view type, const Json& member) {
  constexpr int64_t min = std::numeric_limits<int32_t>::min();
  constexpr int64_t max = std::numeric_limits<int32_t>::max();
  if (type == "int") {
    if (!member.is_number_integer()) return {std::nullopt, "not an integer"};
    // Unsigned numbers above INT64_MAX would wrap in get<int64_t>().
    if (member.is_number_unsigned() && member.get<uint64_t>() > static_cast<uint64_t>(max))
      return {std::nullopt, "out of range"};
    const auto number = member.get<int64_t>();
    if (number < min || number > max) return {std::nullopt, "out of range"};
    return {static_cast<int32_t>(number)};
  }
  if (type == "float") {
    if (!member.is_number()) return {std::nullopt, "not a number"};
    const auto number = member.get<double>();
    if (!std::isfinite(number) || std::fabs(number) >= kFloatOverflow)
      return {std::nullopt, "out of range"};
    return {static_cast<float>(number)};
  }
  if (!member.is_string()) return {std::nullopt, "not a string"};
  return {member.get<std::string>()};
}

void logDropped(const std::filesystem::path& file, const char* type, const std::string& key,
                const char* problem) {
  // The key only, never the value: it may be anything, of any length.
  log("PrefStore: " + file.string() + ": " + type + " \"" + key + "\" is " + problem + "; dropped");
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
bool writeAll(int fd, const std::string& text) {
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

// Keys and texts become JSON strings, which must be valid UTF-8. Checked when
// set: a bad one found at flush time would block every later flush.
void requireUtf8(const std::string& text, const std::string& what) {
  try {
    (void)Json(text).dump();
  } catch (const Json::exception&) {
    throw PrefError("PrefStore: " + what + " is not valid UTF-8");
  }
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::instance_;

void PrefStore::open(const std::filesystem::path& dir) {
  instance_ = std::make_unique<PrefStore>(dir);
}

PrefStore& PrefStore::instance() {
  if (!instance_) throw PrefError("PrefStore: not opened");
  return *instance_;
}

PrefStore::PrefStore(std::filesystem::path dir) : dir_(std::move(dir)), file_(dir_ / kFileName) {
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error || !std::filesystem::is_directory(dir_)) {
    throw PrefError("PrefStore: cannot create " + dir_.string() + ": " +
                    (error ? error.message() : "not a directory"));
  }
  removeStaleTemporaries();
  load();
}

bool PrefStore::hasKey(const std::string& key) const {
  return values_.contains(key);
}

int32_t PrefStore::getInt(const std::string& key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* value = std::get_if<int32_t>(&it->second)) return *value;
  throw PrefError("PrefStore: key " + key + " is not an int");
}

float PrefStore::getFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* value = std::get_if<float>(&it->second)) return *value;
  throw PrefError("PrefStore: key " + key + " is not a float");
}

std::string PrefStore::getString(const std::string& key, std::string fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* value = std::get_if<std::string>(&it->second)) return *value;
  throw PrefError("PrefStore: key " + key + " is not a text");
}

void PrefStore::setInt(const std::string& key, int32_t value) {
  requireUtf8(key, "a key");
  values_[key] = value;
}

void PrefStore::setFloat(const std::string& key, float value) {
  requireUtf8(key, "a key");
  if (!std::isfinite(value)) throw PrefError("PrefStore: key " + key + ": not a finite float");
  values_[key] = value;
}

void PrefStore::setString(const std::string& key, const std::string& value) {
  requireUtf8(key, "a key");
  requireUtf8(value, "the text of " + key);
  values_[key] = value;
}

void PrefStore::deleteKey(const std::string& key) {
  values_.erase(key);
}

void PrefStore::deleteAll() {
  values_.clear();
}

void PrefStore::flush() {
  Json ints = Json::object(), floats = Json::object(), texts = Json::object();
  for (const auto& [key, value] : values_) {
    if (auto* i = std::get_if<int32_t>(&value)) {
      ints[key] = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
      floats[key] = toJsonNumber(*f);
    } else {
      texts[key] = std::get<std::string>(value);
    }
  }
  Json doc = Json::object();
  doc["int"] = std::move(ints);
  doc["float"] = std::move(floats);
  doc["text"] = std::move(texts);
  std::string text;
  try {
    text = doc.dump(2) + "\n";
  } catch (const Json::exception& e) {
    throw PrefError(std::string("PrefStore: cannot write: ") + e.what());
  }

  std::string temp = (dir_ / (std::string(kTempPrefix) + "XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw PrefError(systemError("cannot create " + temp, errno));
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    ::unlink(temp.c_str());
    throw PrefError(systemError("cannot write " + temp, error));
  }
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw PrefError(systemError("cannot replace " + file_.string(), error));
  }
  // Make the rename itself durable; the data is safe either way, so a failure
  // here only risks the previous version coming back after a power loss.
  const int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

void PrefStore::load() {
  std::error_code error;
  const auto status = std::filesystem::status(file_, error);
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (error) return setAside("cannot be read: " + error.message());
  if (status.type() != std::filesystem::file_type::regular) {
    return setAside("not a regular file");
  }

  std::ifstream in(file_, std::ios::binary);
  if (!in) return setAside("cannot be opened");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return setAside("cannot be read");

  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {
    return setAside(std::string("not JSON: ") + e.what());
  }
  if (!doc.is_object()) return setAside("not a JSON object");
  if (doc.size() != 3) return setAside("not exactly the members int, float and text");
  for (const char* member : {"int", "float", "text"}) {
    if (!doc.contains(member) || !doc[member].is_object()) {
      return setAside(std::string("member ") + member + " missing or not an object");
    }
  }

  // A value the store cannot hold is dropped alone and reads as missing; the
  // rest of the player's progress stays.
  std::map<std::string, Value> loaded;
  std::set<std::string> twoTypes;
  for (const char* type : {"int", "float", "text"}) {
    for (const auto& [key, member] : doc[type].items()) {
      auto [value, problem] = readMember(type, member);
      if (!value) {
        logDropped(file_, type, key, problem);
      } else if (!loaded.emplace(key, std::move(*value)).second) {
        twoTypes.insert(key);
      }
    }
  }
  // Which of the two was meant cannot be told.
  for (const std::string& key : twoTypes) {
    loaded.erase(key);
    logDropped(file_, "key", key, "in more than one of int, float and text");
  }
  values_ = std::move(loaded);
}

void PrefStore::setAside(const std::string& reason) {
  values_.clear();
  const std::string base = file_.string() + ".damaged-" + utcStamp();
  std::string target = base;
  std::error_code error;
  for (int n = 1; std::filesystem::symlink_status(target, error).type() !=
                  std::filesystem::file_type::not_found;
       ++n) {
    target = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, target, error);
  if (error) {
    log("PrefStore: " + file_.string() + " is damaged (" + reason +
        ") and could not be set aside: " + error.message() + "; starting empty");
  } else {
    log("PrefStore: " + file_.string() + " is damaged (" + reason + "); set aside as " + target +
        "; starting empty");
  }
}

void PrefStore::removeStaleTemporaries() const {
  // Left by a flush that was cut short; the real file is still whole.
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir_, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with(kTempPrefix)) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

}  // namespace eng
