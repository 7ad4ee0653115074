// Settings: the shipped defaults, the user's file over them, bad files.
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Nested objects give dotted names, so "game" within "server" is read as server.game. The defaults
// also fix which settings exist and what type each one has: a user file with another name or type
// is refused for that entry.
constexpr const char* kDefaults = R"({
  "server": {"game": "https://game.example", "stats": ""},
  "links": {"video": "https://video.example/vaskor"},
  "ads": {"testMode": true, "delayFrames": 30},
  "village": {"accessCode": "CODE-1"}
})";

// Gives each test an assets folder with the defaults above and a user folder that starts without a
// file.
class SettingsTest : public ::testing::Test {
 protected:
  // The folders must exist first, because an output stream does not create them and write() would
  // not report the failure.
  void SetUp() override {
    fs::create_directories(assets());
    fs::create_directories(user());
    write(assets(), kDefaults);
  }
  fs::path assets() const { return temp_.path() / "assets"; }
  fs::path user() const { return temp_.path() / "user"; }
  // Both folders use the same file name; only the folder decides whether the text is the shipped
  // file or the user's. An earlier file is replaced.
  static void write(const fs::path& dir, std::string_view text) {
    std::ofstream(dir / Settings::kFileName, std::ios::binary) << text;
  }
  void load() { Settings::load(assets(), user()); }

  TempDir temp_;
};

TEST_F(SettingsTest, TheUserFileOverridesKeyByKey) {
  // Mixes the two accepted spellings, nested objects and a flat dotted key, in one file.
  write(user(), R"({"server": {"game": "https://mine.example"}, "ads.testMode": false,
                    "village": {"accessCode": "MY-SECRET-CODE"}})");
  LogCapture log;
  load();
  EXPECT_EQ(Settings::text("server.game"), "https://mine.example");
  EXPECT_EQ(Settings::text("server.stats", "unset"), "");  // kept, and empty is a value
  EXPECT_EQ(Settings::text("links.video"), "https://video.example/vaskor");
  EXPECT_FALSE(Settings::flag("ads.testMode", true));  // a dotted key names the same setting
  EXPECT_EQ(Settings::integer("ads.delayFrames"), 30);
  EXPECT_EQ(Settings::text("village.accessCode"), "MY-SECRET-CODE");
  // Overrides that are valid leave no trace in the log.
  EXPECT_TRUE(log.lines().empty());

  // Loading again starts afresh: without the user file, the defaults are back.
  fs::remove(user() / Settings::kFileName);
  load();
  EXPECT_EQ(Settings::text("server.game"), "https://game.example");
  EXPECT_TRUE(Settings::flag("ads.testMode"));
}

// One user file that must be rejected: a label for the trace, the content, and a fragment expected
// in the log.
struct BadFile {
  const char* what;
  const char* text;
  const char* logged;
};

// A bad file or entry never makes loading fail; it is logged and the default stays in force. The
// messages differ by cause: 5 is of a type that settings can have but server.game does not ("must
// be a text"), while null, arrays and fractions fit no setting at all ("is not a text").
TEST_F(SettingsTest, BadUserFilesAreLoggedAndTheDefaultsApply) {
  const BadFile cases[] = {
      {"not JSON", R"({"server": {"game": "https://x.example")", "is not JSON"},
      {"empty", "", "is not JSON"},
      {"not an object", R"(["https://x.example"])", "is not a JSON object"},
      {"invalid UTF-8", "{\"server\": {\"game\": \"\xFF\"}}", "is not JSON"},
      {"another type", R"({"server": {"game": 5}})", "server.game must be a text"},
      {"null", R"({"server": {"game": null}})", "server.game is not a text"},
      {"an array", R"({"server": {"game": ["a"]}})", "server.game is not a text"},
      {"a fraction", R"({"ads": {"delayFrames": 2.5}})", "ads.delayFrames is not a text"},
      {"an object over a value", R"({"server": {"game": {"url": "x"}}})",
       "server.game.url is not a setting"},
      {"unknown key", R"({"server": {"gaem": "https://x.example"}})",
       "server.gaem is not a setting"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    write(user(), c.text);
    // A new capture for each case, so a message from an earlier one cannot satisfy the checks.
    LogCapture log;
    load();
    // The message looks at the first line only if there is one, as the log may be empty when this
    // fails.
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_TRUE(log.contains((user() / Settings::kFileName).string()));
    EXPECT_FALSE(log.contains("https://x.example"));  // values are never logged
    EXPECT_EQ(Settings::text("server.game"), "https://game.example");
    EXPECT_EQ(Settings::integer("ads.delayFrames"), 30);
  }
}

TEST_F(SettingsTest, ReadsOfAnAbsentKeyOrAnotherTypeFallBack) {
  // Loaded before the capture starts, so the log holds only what the reads and sets below produce.
  load();
  LogCapture log;
  EXPECT_FALSE(Settings::has("server"));  // an object is not a setting
  EXPECT_EQ(Settings::text("server", "none"), "none");
  // A read as the wrong type logs the mismatch and returns the fallback; it does not throw.
  EXPECT_EQ(Settings::integer("server.game", -1), -1);
  EXPECT_TRUE(log.contains("server.game is a text, not an integer"));
  // The log names the key and the types but not the value.
  EXPECT_FALSE(log.contains("game.example"));
  EXPECT_EQ(Settings::text("ads.testMode", "x"), "x");
  EXPECT_EQ(Settings::flag("ads.delayFrames", true), true);

  Settings::setText("server.game", "http://127.0.0.1:8080");
  Settings::setInteger("ads.delayFrames", 2);
  EXPECT_EQ(Settings::text("server.game"), "http://127.0.0.1:8080");
  EXPECT_EQ(Settings::integer("ads.delayFrames"), 2);
}

TEST_F(SettingsTest, KeysUnderAnObjectAreListedWithoutItsPath) {
  load();
  EXPECT_EQ(Settings::keysUnder("server"), (std::vector<std::string>{"game", "stats"}));
  // The names come sorted: the defaults list testMode first, yet delayFrames leads here.
  EXPECT_EQ(Settings::keysUnder("ads"), (std::vector<std::string>{"delayFrames", "testMode"}));
  EXPECT_TRUE(Settings::keysUnder("serv").empty());  // a whole name, not a prefix of one
  // A setting that holds a value has nothing beneath it.
  EXPECT_TRUE(Settings::keysUnder("server.game").empty());
}

// Without usable defaults no setting is known. The file is first cut short and then removed, and
// each state has its own log message.
TEST_F(SettingsTest, AMissingOrBrokenShippedFileLeavesNoSettings) {
  write(assets(), "{");
  LogCapture log;
  load();
  EXPECT_TRUE(log.contains((assets() / Settings::kFileName).string()));
  EXPECT_FALSE(Settings::has("server.game"));
  fs::remove(assets() / Settings::kFileName);
  load();
  EXPECT_TRUE(log.contains("is missing"));
  EXPECT_FALSE(Settings::has("server.game"));
}

// Reads the real shipped file with an empty user folder, so the result depends on that file alone.
TEST(ShippedSettings, NameEverySettingAndSwitchTheServersOff) {
  TempDir user;
  LogCapture log;
  Settings::load(VASKOR_SOURCE_ASSETS, user.path());
  EXPECT_TRUE(log.lines().empty());
  // No server is contacted until one is configured.
  EXPECT_EQ(Settings::text("server.game", "unset"), "");
  // The fallback "unset" proves that the key is present with an empty value, not absent.
  EXPECT_EQ(Settings::text("server.stats", "unset"), "");
  for (const char* key :
       {"links.store", "links.review", "links.video", "links.social", "links.contactMail",
        "links.promotionVideo", "ads.gameIdAndroid", "ads.gameIdIos"}) {
    // Only the presence of the key is required here; its value may be empty.
    EXPECT_TRUE(Settings::has(key)) << key;
  }
  EXPECT_TRUE(Settings::flag("ads.testMode"));
  EXPECT_EQ(Settings::text("village.accessCode"), "KAPLOX3190");
}

}  // namespace
}  // namespace eng::test
