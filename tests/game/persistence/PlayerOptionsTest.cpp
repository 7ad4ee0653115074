// The player's options in the preference store: a round trip, stores from
// before the options, damaged values and files, and the language they give.
#include "game/persistence/PlayerOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "game/persistence/StoredData.h"
#include "tests/support/TempDir.h"

// The options are process-wide: every test relies on running in its own process.
namespace {

namespace fs = std::filesystem;
using Language = PlayerOptions::Language;

// Each test has its own temporary directory and puts prefs.json there by hand or through save(). A
// new file changes nothing by itself: the store must be opened again and load() called before the
// options show it.
class PlayerOptionsTest : public ::testing::Test {
 protected:
  // The unnamed stream closes at the end of the statement, so the text is on disk before the next
  // open() reads it. Each call replaces the whole file, which lets the loops below reuse one
  // directory.
  void writeFile(const std::string& text) { std::ofstream(dir_ / "prefs.json") << text; }
  // A store file with these objects of int, float and text keys.
  void writeStore(const std::string& ints, const std::string& floats = "{}",
                  const std::string& texts = "{}") {
    // The arguments are spliced in unescaped, so each must be a complete JSON object with its
    // braces. An ints of {"optionEdgeScroll": 1} gives {"int": {"optionEdgeScroll": 1}, "float":
    // {}, "text": {}}.
    writeFile(R"({"int": )" + ints + R"(, "float": )" + floats + R"(, "text": )" + texts + "}");
  }

  // Every option away from its default.
  static void setAll() {
    // These values must also be ones that load() accepts, because the round trip expects them back
    // unchanged. Called before load(), they expose an option that load() leaves untouched.
    PlayerOptions::effectsVolume = 30;
    PlayerOptions::musicVolume = 0;
    PlayerOptions::fullScreen = false;
    PlayerOptions::interfaceScale = 125;
    PlayerOptions::edgeScroll = false;
    PlayerOptions::minimap = false;
    PlayerOptions::language = Language::Russian;
  }
  static void expectDefaults() {
    EXPECT_EQ(PlayerOptions::effectsVolume, 100);
    EXPECT_EQ(PlayerOptions::musicVolume, 100);
    EXPECT_TRUE(PlayerOptions::fullScreen);
    EXPECT_EQ(PlayerOptions::interfaceScale, 100);
    // Holds only while the camera.edgeScroll setting has not been turned off in this process,
    // since load() falls back to that setting.
    EXPECT_TRUE(PlayerOptions::edgeScroll);
    EXPECT_TRUE(PlayerOptions::minimap);
    EXPECT_EQ(PlayerOptions::language, Language::Automatic);
  }

  // Must stay declared before dir_, whose initializer calls temp_.path(); members are initialized
  // in declaration order.
  eng::test::TempDir temp_;
  fs::path dir_ = temp_.path();
};

TEST_F(PlayerOptionsTest, OptionsComeBackFromTheStoreInALaterRun) {
  eng::PrefStore::open(dir_);
  setAll();
  PlayerOptions::save();

  // Back to the defaults in memory, so that the values checked after load() can only have come
  // from the file.
  PlayerOptions::effectsVolume = 100;
  PlayerOptions::musicVolume = 100;
  PlayerOptions::fullScreen = true;
  PlayerOptions::interfaceScale = 100;
  PlayerOptions::edgeScroll = true;
  PlayerOptions::minimap = true;
  PlayerOptions::language = Language::Automatic;
  eng::PrefStore::open(dir_);  // what the next run reads from the file
  PlayerOptions::load();

  EXPECT_TRUE(PlayerOptions::loaded);
  EXPECT_EQ(PlayerOptions::effectsVolume, 30);
  EXPECT_EQ(PlayerOptions::musicVolume, 0);
  EXPECT_FALSE(PlayerOptions::fullScreen);
  EXPECT_EQ(PlayerOptions::interfaceScale, 125);
  EXPECT_FALSE(PlayerOptions::edgeScroll);
  EXPECT_FALSE(PlayerOptions::edgeScrolling());
  EXPECT_FALSE(PlayerOptions::minimap);
  EXPECT_EQ(PlayerOptions::language, Language::Russian);

  // Applied, the scale and the window choice reach the engine.
  PlayerOptions::apply();
  // The option is a percentage and the canvas takes a factor: 125 becomes 1.25.
  EXPECT_FLOAT_EQ(eng::Canvas::interfaceScale(), 1.25f);
  EXPECT_FALSE(eng::Device::fullScreen());
}

TEST_F(PlayerOptionsTest, AStoreFromBeforeTheOptionsLoadsWithDefaultsAndKeepsItsSwitches) {
  // The old "sound": 0 switch must not be taken for a volume: effectsVolume still loads as 100.
  writeStore(R"({"uid": 77, "sound": 0, "music": 1, "maxLevel": 4})");
  eng::PrefStore::open(dir_);
  StoredData::Init();
  setAll();
  PlayerOptions::load();
  expectDefaults();
  EXPECT_EQ(StoredData::sound, 0);
  EXPECT_EQ(StoredData::music, 1);
  EXPECT_EQ(StoredData::maxLevel, 4);

  // Saving the options leaves the stored data's keys as they were.
  PlayerOptions::save();
  // A second store object reads the file itself, so the checks see what save() wrote and not what
  // the open store holds in memory.
  const eng::PrefStore disk(dir_);
  EXPECT_EQ(disk.getInt("sound"), 0);
  EXPECT_EQ(disk.getInt("music"), 1);
  EXPECT_EQ(disk.getInt("uid"), 77);
}

TEST_F(PlayerOptionsTest, WithoutAStoredChoiceEdgeScrollingFollowsTheSetting) {
  eng::PrefStore::open(dir_);
  eng::Settings::setFlag("camera.edgeScroll", false);
  EXPECT_FALSE(PlayerOptions::edgeScrolling());  // before load too
  PlayerOptions::load();
  // With no stored key, load() copies the setting into the field.
  EXPECT_FALSE(PlayerOptions::edgeScroll);
  // The player's stored choice wins over the setting.
  writeStore(R"({"optionEdgeScroll": 1})");
  eng::PrefStore::open(dir_);
  PlayerOptions::load();
  // The setting is still false here, so true can only come from the stored 1.
  EXPECT_TRUE(PlayerOptions::edgeScrolling());
}

TEST_F(PlayerOptionsTest, ADamagedValueTakesItsDefaultAndLeavesTheOthers) {
  const struct {
    // Rows mix bad and good values to show that each key is judged alone: an effects volume of 101
    // falls back to 100 while the music volume of 40 beside it is kept. The bad value is replaced
    // by the default, not clamped: -10 gives 100, not 0.
    const char *ints, *floats, *texts;  // the store's three objects
    int32_t effects, music;
    bool fullScreen;
    int32_t scale;
    Language language;
  } cases[] = {
      {R"({"optionEffectsVolume": 101, "optionMusicVolume": 40})", "{}", "{}", 100, 40, true, 100,
       Language::Automatic},
      {R"({"optionEffectsVolume": -10, "optionFullScreen": 0})", "{}", "{}", 100, 100, false, 100,
       Language::Automatic},
      {R"({"optionFullScreen": 2, "optionInterfaceScale": 50})", "{}", "{}", 100, 100, true, 100,
       Language::Automatic},
      {R"({"optionInterfaceScale": 175, "optionLanguage": 5})", "{}", "{}", 100, 100, true, 100,
       Language::Automatic},
      {R"({"optionLanguage": -1, "optionInterfaceScale": 150})", "{}", "{}", 100, 100, true, 150,
       Language::Automatic},
      // Kept as another type: read as missing.
      {R"({"optionEffectsVolume": 0})", R"({"optionLanguage": 2.5})",
       R"({"optionMusicVolume": "loud"})", 0, 100, true, 100, Language::Automatic},
      {R"({"optionLanguage": 2, "optionEffectsVolume": 70})", "{}", "{}", 70, 100, true, 100,
       Language::French},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ints) + c.floats + c.texts);
    writeStore(c.ints, c.floats, c.texts);
    eng::PrefStore::open(dir_);
    // Repeated for each row, so an expected default cannot be left over from the row before.
    setAll();
    PlayerOptions::load();
    EXPECT_EQ(PlayerOptions::effectsVolume, c.effects);
    EXPECT_EQ(PlayerOptions::musicVolume, c.music);
    EXPECT_EQ(PlayerOptions::fullScreen, c.fullScreen);
    EXPECT_EQ(PlayerOptions::interfaceScale, c.scale);
    EXPECT_EQ(PlayerOptions::language, c.language);
  }
}

TEST_F(PlayerOptionsTest, ADamagedPreferenceFileStillGivesTheDefaults) {
  // The second text is valid JSON, but its root is an array and not the object a store needs.
  for (const char* garbage : {"\x01\xff not json {", "[1, 2, 3]", "{\"int\": [}", ""}) {
    SCOPED_TRACE(garbage);
    writeFile(garbage);
    eng::PrefStore::open(dir_);
    setAll();
    PlayerOptions::load();
    expectDefaults();
    PlayerOptions::save();  // and the store works again
    // Read through a new store object: the damaged file has been replaced by one that parses and
    // holds the default.
    EXPECT_EQ(eng::PrefStore(dir_).getInt("optionEffectsVolume"), 100);
  }
}

TEST_F(PlayerOptionsTest, NoStoreAtAllGivesTheDefaultsAndSavingIsHarmless) {
  setAll();
  PlayerOptions::load();  // no store opened in this process
  expectDefaults();
  PlayerOptions::save();
}

// A plain TEST, as no store or file is involved. Automatic follows the device's locale, while a
// chosen language ignores it, so French on an en_US device gives 1.
TEST(PlayerOptionsLangue, TheLanguageGivesTheMatchStatesLangue) {
  const struct {
    Language language;
    const char* device;  // the device's locale
    // Not the number kept in the store: French is stored as 2 but gives 1 here. Russian gives 2
    // only when chosen; a ru_RU device under Automatic gives 0, as do locales such as de.
    int32_t langue;
  } cases[] = {
      {Language::Automatic, "fr_FR.UTF-8", 1},
      {Language::Automatic, "es_MX", 3},
      {Language::Automatic, "ru_RU", 0},
      {Language::Automatic, "en_GB", 0},
      {Language::Automatic, "de", 0},
      {Language::English, "fr_FR", 0},
      {Language::French, "en_US", 1},
      {Language::Spanish, "ru", 3},
      {Language::Russian, "es", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " on " + c.device);
    // The device's language is process-wide, so each row sets it, even where the chosen language
    // should make it irrelevant.
    eng::Device::setLanguage(c.device);
    PlayerOptions::language = c.language;
    EXPECT_EQ(PlayerOptions::langue(), c.langue);
  }
}

}  // namespace
