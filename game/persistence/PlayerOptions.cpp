/*
 * Moves the player's options between the static fields, the preference store and the engine.
 * load() fills the fields through readInt and readFlag, which replace a missing or unusable value
 * with a default; save() writes them back under the same keys. apply() passes the interface scale
 * and the full-screen choice to the engine and reads the fields as they stand, so it belongs after
 * load(). langue() and edgeScrolling() answer from the fields, falling back on the device or the
 * engine setting.
 */
#include "game/persistence/PlayerOptions.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"

namespace {

// Keys of their own, so that a store written before the options existed
// loads with the defaults and the stored data's keys keep their meaning.
constexpr const char* kEffectsVolumeKey = "optionEffectsVolume";
constexpr const char* kMusicVolumeKey = "optionMusicVolume";
constexpr const char* kFullScreenKey = "optionFullScreen";
constexpr const char* kInterfaceScaleKey = "optionInterfaceScale";
constexpr const char* kEdgeScrollKey = "optionEdgeScroll";
constexpr const char* kMinimapKey = "optionMinimap";
constexpr const char* kLanguageKey = "optionLanguage";
constexpr const char* kEdgeScrollSetting = "camera.edgeScroll";

// The stored value when it lies in [low, high]; `fallback` when it is
// missing, of another type, out of range, or the store is not open.
int32_t readInt(const char* key, int32_t low, int32_t high, int32_t fallback) {
  // Anything thrown as std::exception, by opening the store or by reading from it, ends at the
  // fallback return below without a log line.
  try {
    const eng::PrefStore& store = eng::PrefStore::instance();
    if (!store.hasKey(key)) return fallback;
    const int32_t value = store.getInt(key, fallback);
    if (value >= low && value <= high) return value;
    // Only the returned value is replaced; the store keeps the bad one until save() overwrites it.
    eng::log(std::string("PlayerOptions#") + key + " out of range: default kept");
  } catch (const std::exception&) {
  }
  return fallback;
}

// Flags are stored as 0 or 1. Any other number, such as 2, counts as out of range and gives the
// fallback, not true.
bool readFlag(const char* key, bool fallback) {
  return readInt(key, 0, 1, fallback ? 1 : 0) != 0;
}

}  // namespace

void PlayerOptions::load() {
  effectsVolume = readInt(kEffectsVolumeKey, 0, 100, 100);
  musicVolume = readInt(kMusicVolumeKey, 0, 100, 100);
  fullScreen = readFlag(kFullScreenKey, true);
  interfaceScale = readInt(kInterfaceScaleKey, kMinScale, kMaxScale, 100);
  // The engine setting is only the default here: once save() has written the key, the stored
  // choice wins over it.
  edgeScroll = readFlag(kEdgeScrollKey, eng::Settings::flag(kEdgeScrollSetting, true));
  minimap = readFlag(kMinimapKey, true);
  language = static_cast<Language>(readInt(kLanguageKey, static_cast<int32_t>(Language::Automatic),
                                           static_cast<int32_t>(Language::Russian),
                                           static_cast<int32_t>(Language::Automatic)));
  // Set even when the store could not be read, because readInt catches the failure; edgeScroll
  // then holds the engine setting's value.
  loaded = true;
}

// Values are written unchecked, but load() accepts only those in range: an interfaceScale of 160
// would come back as 100. A throw part-way skips the remaining writes and the flush.
void PlayerOptions::save() {
  try {
    eng::PrefStore& store = eng::PrefStore::instance();
    store.setInt(kEffectsVolumeKey, effectsVolume);
    store.setInt(kMusicVolumeKey, musicVolume);
    store.setInt(kFullScreenKey, fullScreen ? 1 : 0);
    store.setInt(kInterfaceScaleKey, interfaceScale);
    store.setInt(kEdgeScrollKey, edgeScroll ? 1 : 0);
    store.setInt(kMinimapKey, minimap ? 1 : 0);
    store.setInt(kLanguageKey, static_cast<int32_t>(language));
    store.flush();
  } catch (const std::exception& e) {
    // The options still hold for this run.
    eng::log(std::string("PlayerOptions#save failed: ") + e.what());
  }
}

void PlayerOptions::apply() {
  // Percent becomes a factor: 75 gives 0.75 and 150 gives 1.5.
  eng::Canvas::setInterfaceScale(static_cast<float>(interfaceScale) / 100.0f);
  requestFullScreen();
}

// The numbers returned are not the enum's own: Russian is stored as 4 but returns 2, and English
// is stored as 1 but returns 0. Casting the enum would therefore pick the wrong language.
int32_t PlayerOptions::langue() {
  switch (language) {
    case Language::English:
      return 0;
    case Language::French:
      return 1;
    case Language::Russian:
      return 2;
    case Language::Spanish:
      return 3;
    case Language::Automatic:
      break;
  }
  const std::string& code = eng::Device::languageCode();
  if (code == "fr") return 1;
  if (code == "es") return 3;
  return 0;
}

void PlayerOptions::requestFullScreen() {
  eng::Device::setFullScreen(fullScreen);
}

bool PlayerOptions::edgeScrolling() {
  // Before load(), edgeScroll holds just its initial true, which would hide a setting that turns
  // scrolling off.
  return loaded ? edgeScroll : eng::Settings::flag(kEdgeScrollSetting, true);
}
