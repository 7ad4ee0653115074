#pragma once
// The player's own choices from the settings panel, beyond the sound and music
// switches of the stored data: kept in the same preference store under keys
// of their own, so an older store loads with the defaults. Main thread only.
#include <cstdint>
#include <string>

class PlayerOptions {
 public:
  // The language the game speaks: the device's, or one the player chose.
  enum class Language : int32_t { Automatic = 0, English, French, Spanish, Russian };

  static inline int32_t effectsVolume = 100;   // sound effects, percent 0-100
  static inline int32_t musicVolume = 100;     // music, percent 0-100
  static inline bool fullScreen = true;        // full screen rather than a window
  static inline int32_t interfaceScale = 100;  // interface size, percent 75-150
  static inline bool edgeScroll = true;        // the pointer at a screen edge moves the camera
  static inline bool minimap = true;           // the match shows its minimap
  static inline Language language = Language::Automatic;
  static inline bool loaded = false;  // load() has run: edgeScroll is the player's

  // Reads the options from the preference store (after StoredData::Init);
  // a missing or out-of-range value takes its default.
  static void load();
  // Writes them and flushes the store.
  static void save();
  // Hands the options to the engine: interface scale, the window's full-screen wish.
  static void apply();
  // The match state's langue for the chosen language; Automatic follows the
  // device (1 French, 3 Spanish, 0 any other).
  static int32_t langue();
  // Asked by the scenes that want full screen: the player's choice decides.
  static void requestFullScreen();
  // Whether the mouse at a screen edge moves the camera: edgeScroll once
  // loaded, else the setting `camera.edgeScroll` (on when absent).
  static bool edgeScrolling();

  // Limits and steps of the numeric options, percent.
  static constexpr int32_t kVolumeStep = 10;
  static constexpr int32_t kMinScale = 75, kMaxScale = 150, kScaleStep = 25;
};
