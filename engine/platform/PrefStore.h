#pragma once
// The key-value preference store: typed int, float and text keys kept in one
// JSON file, prefs.json, in the user data directory. Changes stay in memory
// until flush(), which replaces the file atomically. A file that cannot be read
// as the store's JSON object is set aside and the store starts empty; in one
// that can, a value of the wrong type is dropped alone (logged, naming its key)
// and reads as missing. Neither ever ends the program.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/platform/PrefError.h"

namespace eng {

class PrefStore {
 public:
  // Name of the store's file inside its directory.
  static constexpr const char* kFileName = "prefs.json";

  // Opens the process-wide store in `dir`, creating the directory if missing and
  // loading the file if present. Opening again replaces the instance: changes not
  // flushed are dropped and references from instance() dangle. Throws PrefError
  // when the directory cannot be created.
  static void open(const std::filesystem::path& dir);
  // The process-wide store; throws PrefError if open() has not run.
  static PrefStore& instance();

  // A store of its own on `dir` (open() makes the process-wide one this way).
  explicit PrefStore(std::filesystem::path dir);

  bool hasKey(const std::string& key) const;

  // Reads return `fallback` when the key is absent and throw PrefError when the
  // key holds another type.
  int32_t getInt(const std::string& key, int32_t fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  std::string getString(const std::string& key, std::string fallback = "") const;

  // Sets replace whatever the key held, of any type. They change memory only.
  void setInt(const std::string& key, int32_t value);
  // Throws PrefError for NaN and infinities, which the file cannot hold.
  void setFloat(const std::string& key, float value);
  // Throws PrefError when the key or value is not valid UTF-8.
  void setString(const std::string& key, const std::string& value);

  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes the file: a temporary file in the same directory, synced, then
  // renamed over prefs.json. Throws PrefError on an I/O failure.
  void flush();

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void load();
  void setAside(const std::string& reason);
  void removeStaleTemporaries() const;

  std::filesystem::path dir_;            // directory holding the file
  std::filesystem::path file_;           // dir_ / prefs.json
  std::map<std::string, Value> values_;  // every key with its typed value

  static std::unique_ptr<PrefStore> instance_;
};

}  // namespace eng
