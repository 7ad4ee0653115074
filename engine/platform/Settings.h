#pragma once
// The game's settings: values the game is configured with rather than built
// with (server addresses, outside links, advertising identifiers, access
// codes). assets/settings.json names every setting with its default; a
// settings.json in the user data directory may change any of them, key by
// key. Keys are paths through the file's objects joined by "."
// ({"server": {"game": ""}} is "server.game"). Process-wide; main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Settings {
 public:
  // Name of the settings file, in the assets folder and in the user data directory.
  static constexpr const char* kFileName = "settings.json";

  // Reads the defaults from assetsRoot, then the user's file over them. A
  // missing user file is normal; an unreadable or malformed file is logged
  // and skipped (the defaults apply); so is a user key that the defaults do
  // not name or whose type differs from its default's. Values are never
  // logged. Loading again starts afresh.
  static void load(const std::filesystem::path& assetsRoot,
                   const std::filesystem::path& userDataDir);

  // Whether the key holds a value (always false before load).
  static bool has(std::string_view key);
  // The keys below an object of the file, each without "<prefix>." and in
  // sorted order ("ads.placements" lists "banner" for "ads.placements.banner").
  static std::vector<std::string> keysUnder(std::string_view prefix);

  // Typed reads: `fallback` when the key is absent; also, logged, when it
  // holds another type. Texts are UTF-8; integers are JSON integers, not
  // true/false.
  static std::string text(std::string_view key, std::string_view fallback = "");
  static bool flag(std::string_view key, bool fallback = false);
  static int64_t integer(std::string_view key, int64_t fallback = 0);

  // Sets a value in memory only (tests, the command line), of any type.
  static void setText(std::string_view key, std::string_view value);
  static void setFlag(std::string_view key, bool value);
  static void setInteger(std::string_view key, int64_t value);
};

}  // namespace eng
