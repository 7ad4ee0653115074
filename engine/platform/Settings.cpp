/*
 * Merges two JSON files into one process-wide map from dotted key paths to typed values. load()
 * flattens the shipped file first, and its keys and types then decide which entries of the user's
 * file are accepted. The merged map replaces the old one in a single move at the end. The typed
 * reads share one template, and the setters write straight into the same map, so what they set
 * lasts until the next load().
 */
#include "engine/platform/Settings.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/Log.h"

namespace eng {
namespace {

using Json = nlohmann::json;
using Value = std::variant<bool, int64_t, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Built on first use, so a typed read before load() finds an empty map and returns its fallback.
Values& values() {
  static Values v;
  return v;
}

// Worded to fit into the log messages, which name a value's type but not the value itself.
const char* typeName(const Value& v) {
  if (std::holds_alternative<bool>(v)) return "true or false";
  if (std::holds_alternative<int64_t>(v)) return "an integer";
  return "a text";
}

// Reads a whole settings file; nullopt (logged) when it is missing, damaged
// or not a JSON object.
std::optional<Json> readFile(const std::filesystem::path& file, bool mayBeMissing) {
  // The overload with an error code does not throw; a failed lookup counts as a missing file.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    if (!mayBeMissing) log("Settings: " + file.string() + " is missing; no settings");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened leaves the stream failed but not at its end, which is the case
  // caught here.
  if (!in.good() && !in.eof()) {
    log("Settings: " + file.string() + " cannot be read; it is ignored");
    return std::nullopt;
  }
  try {
    Json doc = Json::parse(text);
    if (doc.is_object()) return doc;
    log("Settings: " + file.string() + " is not a JSON object; it is ignored");
  } catch (const Json::exception& e) {
    log("Settings: " + file.string() + " is not JSON (" + e.what() + "); it is ignored");
  }
  return std::nullopt;
}

// Every leaf of `doc` as a key path and value; unusable leaves are logged
// and left out.
void flatten(const Json& doc, const std::string& prefix, const std::string& file, Values& out) {
  for (const auto& [name, value] : doc.items()) {
    // For {"a": {"b": 7}} the empty prefix gives "a", and the recursion with prefix "a" stores 7
    // under "a.b".
    const std::string key = prefix.empty() ? name : prefix + "." + name;
    if (value.is_object()) {
      flatten(value, key, file, out);
    } else if (value.is_boolean()) {
      out[key] = value.get<bool>();
    } else if (value.is_number_integer() &&
               !(value.is_number_unsigned() &&
                 value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))) {
      // The test above turns away unsigned numbers past 9223372036854775807, which an int64_t
      // cannot hold; they end in the logged branch.
      out[key] = value.get<int64_t>();
    } else if (value.is_string()) {
      out[key] = value.get<std::string>();
    } else {
      log("Settings: " + file + ": " + key + " is not a text, an integer or true/false; ignored");
    }
  }
}

template <class T>
T read(std::string_view key, T fallback) {
  const auto it = values().find(key);
  if (it == values().end()) return fallback;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  // The default-built T serves only to get the wanted type's name from typeName().
  log("Settings: " + std::string(key) + " is " + typeName(it->second) + ", not " +
      typeName(Value(T{})) + "; using the built-in value");
  return fallback;
}

}  // namespace

void Settings::load(const std::filesystem::path& assetsRoot,
                    const std::filesystem::path& userDataDir) {
  Values loaded;
  const auto shipped = assetsRoot / kFileName;
  if (auto doc = readFile(shipped, false)) flatten(*doc, "", shipped.string(), loaded);

  const auto user = userDataDir / kFileName;
  if (auto doc = readFile(user, true)) {
    Values overrides;
    // Kept apart from the defaults so that each entry can be checked against them. If the shipped
    // file gave nothing, every user entry is ignored.
    flatten(*doc, "", user.string(), overrides);
    for (auto& [key, value] : overrides) {
      auto it = loaded.find(key);
      if (it == loaded.end()) {
        log("Settings: " + user.string() + ": " + key + " is not a setting; ignored");
      } else if (it->second.index() != value.index()) {
        log("Settings: " + user.string() + ": " + key + " must be " + typeName(it->second) +
            "; ignored");
      } else {
        it->second = std::move(value);
      }
    }
  }
  values() = std::move(loaded);
}

bool Settings::has(std::string_view key) {
  return values().find(key) != values().end();
}

std::vector<std::string> Settings::keysUnder(std::string_view prefix) {
  // The dot keeps "ads" from matching "adsense.id". Keys are sorted, so those starting with the
  // head form one run beginning at lower_bound(). Deeper keys keep their remaining path: "ads"
  // lists "placements.banner".
  const std::string head = std::string(prefix) + ".";
  std::vector<std::string> keys;
  for (auto it = values().lower_bound(head); it != values().end() && it->first.starts_with(head);
       ++it)
    keys.push_back(it->first.substr(head.size()));
  return keys;
}

std::string Settings::text(std::string_view key, std::string_view fallback) {
  return read<std::string>(key, std::string(fallback));
}

bool Settings::flag(std::string_view key, bool fallback) {
  return read<bool>(key, fallback);
}

int64_t Settings::integer(std::string_view key, int64_t fallback) {
  return read<int64_t>(key, fallback);
}

void Settings::setText(std::string_view key, std::string_view value) {
  // Replaces the type along with the value, so a later read of the former type logs and falls
  // back.
  values().insert_or_assign(std::string(key), Value(std::string(value)));
}

void Settings::setFlag(std::string_view key, bool value) {
  values().insert_or_assign(std::string(key), Value(value));
}

void Settings::setInteger(std::string_view key, int64_t value) {
  values().insert_or_assign(std::string(key), Value(value));
}

}  // namespace eng
