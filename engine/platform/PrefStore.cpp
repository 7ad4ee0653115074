#include "engine/platform/PrefStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Doubles from here on round to an infinite float; just below, to the largest
// finite one (the shortest decimal of that float lies a little above it).
constexpr double kFloatOverflow = 0x1.ffffffp127;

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

  try {
    replaceFileAtomically(file_, text);
  } catch (const std::runtime_error& e) {
    throw PrefError(std::string("PrefStore: ") + e.what());
  }
}

void PrefStore::load() {
  std::optional<std::string> text;
  try {
    text = readFileIfPresent(file_);
  } catch (const std::runtime_error& e) {
    return setAside(e.what());
  }
  if (!text) return;

  Json doc;
  try {
    doc = Json::parse(*text);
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
  try {
    const auto target = setAsideDamagedFile(file_);
    log("PrefStore: " + file_.string() + " is damaged (" + reason + "); set aside as " +
        target.string() + "; starting empty");
  } catch (const std::runtime_error& e) {
    log("PrefStore: " + file_.string() + " is damaged (" + reason +
        ") and could not be set aside: " + e.what() + "; starting empty");
  }
}

void PrefStore::removeStaleTemporaries() const {
  eng::removeStaleTemporaries(file_);
}

}  // namespace eng
