#pragma once
// The menu's settings panel "Settings": the sound and music switches, the
// player's options (volumes, full screen, interface size, edge scrolling,
// language) and the close button.
#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

// The panel, hidden; its buttons call `menu` (the InitMenu object's path)
// for the switches and the close button, and its own SettingsPanel for the rest.
nlohmann::ordered_json settingsPanel(const std::string& menu);

// Paths of the switch faces below the canvas, for the menu's fields.
inline constexpr const char* kSoundOnPath = "/Canvas/Settings/BtnSound/SoundON";
inline constexpr const char* kSoundOffPath = "/Canvas/Settings/BtnSound/SoundOFF";
inline constexpr const char* kMusicOnPath = "/Canvas/Settings/BtnMusic/MusicON";
inline constexpr const char* kMusicOffPath = "/Canvas/Settings/BtnMusic/MusicOFF";

}  // namespace levelgen
