#include "engine/platform/Device.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng {
namespace {

constexpr const char* kUnknownLanguage = "Unknown";
constexpr const char* kModelFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr size_t kMaxModelLength = 64;
constexpr size_t kMaxUrlLength = 8192;

struct Language {
  const char* code;
  const char* name;
};

// The languages a phone may report, by ISO 639 code (older Java codes too).
constexpr std::array<Language, 49> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bn", "Bengali"},   {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},
    {"et", "Estonian"},  {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "Croatian"},  {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},
    {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},
}};

struct DeviceState {
  std::optional<std::pair<std::string, std::string>> language;  // code, name
  std::string platform;
  std::string platformOverride;
  std::optional<std::string> model;
  std::string graphicsDevice = "null";
  bool linksOpen = false;
  std::string lastOpened;
  bool fullScreen = false;
  bool keepAwake = false;
  int targetFrameRate = -1;
  bool runInBackground = false;
};

DeviceState& state() {
  static DeviceState s;
  return s;
}

std::string detectLanguageCode() {
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = locales; l->language && code.empty(); ++l) {
      code = Device::languageCodeOf(l->language);
    }
    SDL_free(locales);
  }
  if (!code.empty()) return code;
  // The first of these that is set decides, as for the C library.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return Device::languageCodeOf(value);
  }
  return {};
}

const std::pair<std::string, std::string>& language() {
  auto& s = state();
  if (!s.language) {
    std::string code = detectLanguageCode();
    std::string name = Device::languageNameOf(code);
    s.language.emplace(std::move(code), std::move(name));
  }
  return *s.language;
}

std::string readModel() {
  std::ifstream in(kModelFile);
  std::string line;
  if (in) std::getline(in, line);
  // The file is outside our control: keep plain printable text only.
  std::string clean;
  for (const char c : line) {
    if (c >= 0x20 && c < 0x7F && clean.size() < kMaxModelLength) clean += c;
  }
  while (!clean.empty() && clean.back() == ' ') clean.pop_back();
  while (!clean.empty() && clean.front() == ' ') clean.erase(clean.begin());
  return clean.empty() ? "PC" : clean;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// ----- language

const std::string& Device::languageName() {
  return language().second;
}

const std::string& Device::languageCode() {
  return language().first;
}

void Device::setLanguage(std::string_view locale) {
  auto& s = state();
  if (locale.empty()) {
    s.language.reset();
    return;
  }
  s.language.emplace(languageCodeOf(locale), languageNameOf(locale));
}

std::string Device::languageCodeOf(std::string_view locale) {
  const size_t end = locale.find_first_of("_-.@:");
  const std::string code = lower(locale.substr(0, end));
  if (code.size() < 2 || code.size() > 3) return {};
  for (const char c : code) {
    if (c < 'a' || c > 'z') return {};
  }
  return code;
}

std::string Device::languageNameOf(std::string_view locale) {
  const std::string code = languageCodeOf(locale);
  for (const Language& l : kLanguages) {
    if (code == l.code) return l.name;
  }
  return kUnknownLanguage;
}

// ----- system and hardware

const std::string& Device::platform() {
  auto& s = state();
  if (!s.platformOverride.empty()) return s.platformOverride;
  if (s.platform.empty()) s.platform = SDL_GetPlatform();
  return s.platform;
}

void Device::setPlatform(std::string_view name) {
  state().platformOverride = name;
}

const std::string& Device::model() {
  auto& s = state();
  if (!s.model) s.model = readModel();
  return *s.model;
}

const std::string& Device::graphicsDeviceName() {
  return state().graphicsDevice;
}

void Device::setGraphicsDeviceName(std::string_view name) {
  state().graphicsDevice = name;
}

int Device::screenWidth() {
  return screen().width;
}

int Device::screenHeight() {
  return screen().height;
}

float Device::screenDensity() {
  return screen().density;
}

// ----- links and quitting

bool Device::isSafeURL(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  for (const char c : url) {
    if (c <= 0x20 || c >= 0x7F) return false;  // also every byte of UTF-8
  }
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string scheme = lower(url.substr(0, colon));
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
  }
  return scheme == "mailto" && !rest.empty();
}

bool Device::openURL(std::string_view url) {
  if (!isSafeURL(url)) {
    // The link itself is not logged: it may carry an address or a code.
    log("Device: refused to open a link that is not http, https or mailto");
    return false;
  }
  auto& s = state();
  s.lastOpened = url;
  if (s.linksOpen && SDL_OpenURL(s.lastOpened.c_str()) != 0) {
    log(std::string("Device: cannot open a link: ") + SDL_GetError());
  }
  return true;
}

void Device::setLinksOpen(bool open) {
  state().linksOpen = open;
}

bool Device::linksOpen() {
  return state().linksOpen;
}

const std::string& Device::lastOpenedURL() {
  return state().lastOpened;
}

void Device::quit() {
  requestQuit();
}

// ----- requested window states

void Device::setFullScreen(bool on) {
  state().fullScreen = on;
}

bool Device::fullScreen() {
  return state().fullScreen;
}

void Device::setKeepAwake(bool on) {
  state().keepAwake = on;
}

bool Device::keepAwake() {
  return state().keepAwake;
}

void Device::setTargetFrameRate(int fps) {
  state().targetFrameRate = fps;
}

int Device::targetFrameRate() {
  return state().targetFrameRate;
}

void Device::setRunInBackground(bool on) {
  state().runInBackground = on;
}

bool Device::runInBackground() {
  return state().runInBackground;
}

}  // namespace eng
