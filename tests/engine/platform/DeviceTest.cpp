// Device facts: the language the game reads at boot, the links it may open.
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng::test {
namespace {

// One locale string with the code and name expected from it; an empty code goes with the name
// Unknown.
struct LanguageCase {
  const char* locale;
  const char* code;
  const char* name;
};

// Checks the direct lookups, then the same answers through the stored language. The code is the
// lower-cased part before the first separator: es-419 gives es and de_DE@euro gives de. C, POSIX
// and f1 give no code at all, while zz keeps its code and only its name falls back to Unknown.
TEST(Device, LanguageNamesOfCodesAndLocales) {
  const LanguageCase cases[] = {
      {"fr", "fr", "French"},
      {"fr_FR.UTF-8", "fr", "French"},
      {"fr_CA", "fr", "French"},
      {"ES", "es", "Spanish"},
      {"es-419", "es", "Spanish"},
      {"en_GB.UTF-8", "en", "English"},
      {"ru_RU.KOI8-R", "ru", "Russian"},
      {"de_DE@euro", "de", "German"},
      {"pt-BR", "pt", "Portuguese"},
      {"zh_Hans_CN", "zh", "Chinese"},
      {"iw", "iw", "Hebrew"},      // the old code Java still reports
      {"zz_ZZ", "zz", "Unknown"},  // a language code, but not one we name
      {"C", "", "Unknown"},
      {"POSIX", "", "Unknown"},
      {"C.UTF-8", "", "Unknown"},
      {"f1", "", "Unknown"},
      {"", "", "Unknown"},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(Device::languageCodeOf(c.locale), c.code);
    EXPECT_EQ(Device::languageNameOf(c.locale), c.name);
    Device::setLanguage(c.locale);
    // An empty string hands over to detection, so the answer would depend on the machine running
    // the test.
    if (*c.locale) {
      EXPECT_EQ(Device::languageCode(), c.code);
      EXPECT_EQ(Device::languageName(), c.name);
    }
  }
}

// The variables of one case; a null one stays unset.
struct EnvironmentCase {
  const char* lcAll;
  const char* lang;
  const char* language;  // the GNU list of preferred languages
  const char* name;
};

TEST(Device, DetectsTheSystemLanguageFromTheLocale) {
  // Each test runs in its own process, so changing the environment is contained.
  const EnvironmentCase cases[] = {
      {nullptr, "fr_FR.UTF-8", nullptr, "French"},  {nullptr, "es_ES.UTF-8", nullptr, "Spanish"},
      {nullptr, "C", "ru:en", "Russian"},            // the first real language of the list
      {"es_MX.UTF-8", nullptr, nullptr, "Spanish"},  // no LANG: the C library's variables
      {nullptr, "C", nullptr, "Unknown"},           {nullptr, nullptr, nullptr, "Unknown"},
  };
  for (const EnvironmentCase& c : cases) {
    SCOPED_TRACE(std::string(c.lang ? c.lang : "-") + " / " + (c.lcAll ? c.lcAll : "-"));
    // A value left by an earlier case would still count: the ru:en list could turn the later cases
    // Russian.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) unsetenv(variable);
    if (c.lcAll) setenv("LC_ALL", c.lcAll, 1);
    if (c.lang) setenv("LANG", c.lang, 1);
    if (c.language) setenv("LANGUAGE", c.language, 1);
    Device::setLanguage("");  // detect again
    EXPECT_EQ(Device::languageName(), c.name);
  }
  // An explicit language wins over the system's until cleared.
  setenv("LANG", "fr_FR.UTF-8", 1);
  Device::setLanguage("es");
  EXPECT_EQ(Device::languageName(), "Spanish");
  // French comes from the LANG set above, as the last case of the loop left the other variables
  // unset.
  Device::setLanguage("");
  EXPECT_EQ(Device::languageName(), "French");
}

// An accepted link must come back from lastOpenedURL unaltered, capitals and escapes included. The
// refused ones have another scheme, no host or address, a malformed start, or a space, newline or
// non-ASCII byte.
TEST(Device, OpenUrlAcceptsOnlyWebAndMailLinks) {
  EXPECT_FALSE(Device::linksOpen());  // tests never start a browser
  const char* accepted[] = {
      "https://example.com/vaskor",
      "http://example.com",
      "HTTPS://EXAMPLE.COM/a?b=c&d=%20",
      "mailto:orcs@example.com?subject=Vaskor%20RTS&body=Email%20from%20game%20French",
  };
  for (const char* url : accepted) {
    SCOPED_TRACE(url);
    EXPECT_TRUE(Device::openURL(url));
    EXPECT_EQ(Device::lastOpenedURL(), url);
  }
  const char* refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "market://details?id=com.example",
      "intent://scan/#Intent;end",
      "ftp://example.com/",
      "tel:+331234",
      "/usr/bin/xterm",
      "-https://example.com",
      "https//example.com",
      "https:",
      "https:example.com",
      "https:///etc/passwd",
      "mailto:",
      "http://exa mple.com",
      "https://example.com/\n--new-window",
      "https://example.com/\xC3\xA9",
      "",
  };
  // Created after the accepted links, so the count below covers the refused ones alone.
  LogCapture log;
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    // Together these two calls may add just one log line per link, or the count after the loop
    // fails.
    EXPECT_FALSE(Device::isSafeURL(url));
    EXPECT_FALSE(Device::openURL(url));
    // Index 3 is the mailto link, the last one opened.
    EXPECT_EQ(Device::lastOpenedURL(), accepted[3]);  // unchanged
  }
  EXPECT_EQ(log.lines().size(), std::size(refused));
  EXPECT_FALSE(log.contains("passwd"));  // a refused link is not echoed
}

// Device keeps its state between calls, so the defaults are read before the setters change them.
TEST(Device, FactsAndRequestedStates) {
  EXPECT_FALSE(Device::platform().empty());
  Device::setPlatform("Android");
  EXPECT_EQ(Device::platform(), "Android");
  // The empty string drops the override; the next check relies on the tests not running on
  // Android.
  Device::setPlatform("");
  EXPECT_NE(Device::platform(), "Android");

  const std::string& model = Device::model();
  EXPECT_FALSE(model.empty());
  EXPECT_LE(model.size(), 64u);
  // Printable ASCII only. A byte from 0x80 up fails whether char is signed or not, being either
  // negative or above the range.
  for (const char c : model) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << model;

  EXPECT_EQ(Device::graphicsDeviceName(), "null");
  Device::setGraphicsDeviceName("llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_EQ(Device::graphicsDeviceName(), "llvmpipe (LLVM 15.0.6, 256 bits)");

  screen().width = 1280;
  screen().height = 720;
  // Zero must come back as it is, not replaced by a default.
  screen().density = 0.0f;
  EXPECT_EQ(Device::screenWidth(), 1280);
  EXPECT_EQ(Device::screenHeight(), 720);
  EXPECT_EQ(Device::screenDensity(), 0.0f);

  EXPECT_FALSE(Device::fullScreen());
  EXPECT_FALSE(Device::keepAwake());
  EXPECT_EQ(Device::targetFrameRate(), -1);
  Device::setFullScreen(true);
  Device::setKeepAwake(true);
  // Read back unchanged below, so the setter must not clamp large rates.
  Device::setTargetFrameRate(10000);
  Device::setRunInBackground(true);
  EXPECT_TRUE(Device::fullScreen());
  EXPECT_TRUE(Device::keepAwake());
  EXPECT_EQ(Device::targetFrameRate(), 10000);
  EXPECT_TRUE(Device::runInBackground());

  EXPECT_FALSE(quitRequested());
  // Raises a request and returns; the process has to go on for the last check to run.
  Device::quit();
  EXPECT_TRUE(quitRequested());
}

}  // namespace
}  // namespace eng::test
