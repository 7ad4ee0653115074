#pragma once
// Facts of the device the game runs on, what it asks of the device (open a
// link, quit) and the window states it requests, which the window layer
// applies (headless runs just keep them). Process-wide; main thread only.
#include <string>
#include <string_view>

namespace eng {

class Device {
 public:
  // ----- language
  // The system language's English name ("French", "Spanish", "English",
  // "Russian" ...); "Unknown" when it cannot be told. Detected once: SDL's
  // preferred locales, else LC_ALL, LC_MESSAGES, LANG.
  static const std::string& languageName();
  // Its ISO 639 code in lower case ("fr"); empty when unknown.
  static const std::string& languageCode();
  // Replaces the detected language with that of a code or locale ("es",
  // "fr_FR.UTF-8", "pt-BR"); an empty text detects it again.
  static void setLanguage(std::string_view locale);
  // The language code of a locale text ("fr" for "fr_FR.UTF-8"; empty for
  // "C", "POSIX" or anything that is not a language).
  static std::string languageCodeOf(std::string_view locale);
  // The English name of a language code or locale; "Unknown" if not listed.
  static std::string languageNameOf(std::string_view locale);

  // ----- system and hardware
  // The platform as SDL names it ("Linux", "Windows", "Android", "iOS" ...).
  static const std::string& platform();
  // Replaces the platform's name (tests of platform-dependent behaviour);
  // an empty text returns to the real one.
  static void setPlatform(std::string_view name);
  // The machine's model name (the firmware's product name), else "PC".
  // Printable ASCII, at most 64 characters.
  static const std::string& model();
  // The graphics device's name; "null" until the renderer sets it.
  static const std::string& graphicsDeviceName();
  static void setGraphicsDeviceName(std::string_view name);
  // From eng::screen(): pixels, pixels, dots per inch (0 when unknown).
  static int screenWidth();
  static int screenHeight();
  static float screenDensity();

  // ----- links and quitting
  // True for a link the game may open: http://, https:// or mailto:, in
  // printable ASCII without spaces (escape the rest), at most 8192 bytes.
  static bool isSafeURL(std::string_view url);
  // Opens a safe link in the system's browser or mail program and returns
  // true; refuses (logged, returns false) any other. While links are not
  // switched on, an accepted link is only recorded.
  static bool openURL(std::string_view url);
  // Off by default, so tests and headless runs never start a browser; the
  // windowed runner switches it on.
  static void setLinksOpen(bool open);
  static bool linksOpen();
  // The last link openURL accepted (opened or recorded); empty if none.
  static const std::string& lastOpenedURL();
  // Asks for an orderly quit (eng::requestQuit).
  static void quit();

  // ----- requested window states (applied by the window layer)
  static void setFullScreen(bool on);
  static bool fullScreen();  // false until asked
  // Keeps the screen from dimming and locking while the game runs.
  static void setKeepAwake(bool on);
  static bool keepAwake();  // false until asked
  // Frames per second to aim for; 0 or less: the platform's own pace.
  static void setTargetFrameRate(int fps);
  static int targetFrameRate();  // -1 until asked
  // Keeps the game running while its window is in the background.
  static void setRunInBackground(bool on);
  static bool runInBackground();  // false until asked
};

}  // namespace eng
