// The village name field: the name rule, the keyboard flow, the blinking
// placeholder.
#include "game/frontend/ChangeName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/persistence/StoredData.h"
#include "tests/game/frontend/FrontEndFixture.h"
#include "tests/support/Harness.h"

namespace {

// The field shows this text while it has no name, and StoredData::villageName holds the same text
// until a name is stored.
constexpr const char* kNoName = "ENTER YOUR NAME";

TEST(ChangeNameRule, CleansCutsTrimsAndRefusesAsTheNameRuleSays) {
  eng::test::Harness h;
  eng::Settings::load(VASKOR_SOURCE_ASSETS, h.dataDir());  // the access code is a setting
  const std::string forty(40, 'k');
  struct Case {
    const char* what;
    std::string entered;
    std::string stored;  // empty: refused
  };
  // The cases fix the order of the steps. The cut comes before the trim: 27 letters, 5 spaces and
  // "yy" make 34 characters, the cut to 30 leaves 3 spaces at the end, and the trim removes them.
  // The length and the reserved names are checked after cleaning, so " root" is refused, and only
  // a whole match counts, so "rootbeer" passes. The access code gives ADMIN although typing that
  // name is refused, so its result must not go through the reserved names.
  const Case cases[] = {
      {"two letters, in capitals", "ab", "AB"},
      {"a single letter", "a", ""},
      {"a single letter between spaces", "   a  ", ""},
      {"apostrophe and exclamation mark go", "Orc's Camp!", "ORCS CAMP"},
      {"forty letters cut to thirty", forty, std::string(30, 'K')},
      {"root behind a space", " root", ""},
      {"admin in lower case", "admin", ""},
      {"the third reserved name", "Rorodu", ""},
      {"a reserved name with more to it", "rootbeer", "ROOTBEER"},
      {"the access code", "KAPLOX3190", "ADMIN"},
      {"the access code typed in lower case", "kaplox3190", "ADMIN"},
      {"thirty after the cut ending in spaces", std::string(27, 'z') + "     yy",
       std::string(27, 'Z')},
      {"letters outside ASCII go", "\xC3\x89lan Noir", "LAN NOIR"},
      {"nothing left after cleaning", "!!??", ""},
      {"digits and inner spaces stay", "Clan  42", "CLAN  42"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeName::cleanName(c.entered), c.stored) << c.what;
}

TEST(ChangeNameRule, WithoutTheAccessCodeSettingTheCodeIsAnOrdinaryName) {
  eng::test::Harness h;
  eng::Settings::load(VASKOR_SOURCE_ASSETS, h.dataDir());
  eng::Settings::setText("village.accessCode", "");
  EXPECT_EQ(ChangeName::cleanName("KAPLOX3190"), "KAPLOX3190");
  // The setting is read at each call, so a change takes effect at once. Case is ignored on both
  // sides, and a code may contain a space.
  eng::Settings::setText("village.accessCode", "Open Sesame");
  EXPECT_EQ(ChangeName::cleanName("open sesame"), "ADMIN");
}

class ChangeNameFlow : public ::testing::Test {
 protected:
  // The order matters. The settings and the scene folder must be in place before the load, and
  // StoredData is static, so Init clears what an earlier test left before the field reads it. The
  // step after the load lets the field start.
  void SetUp() override {
    eng::Settings::load(VASKOR_SOURCE_ASSETS, h_.dataDir());
    frontend_test::addFixtureScenes();
    StoredData::Init();
    h_.load("NameField");
    h_.step();
    field_ = h_.component<ChangeName>("VillageName");
    ASSERT_NE(field_, nullptr);
    text_ = field_->instruction.get();
    ASSERT_NE(text_, nullptr);
  }

  // The opacity moves from frame to frame.
  bool blinks() {
    // Asking costs a frame: the world moves on one step with each call, and input still queued
    // moves on with it.
    const float before = text_->color.a;
    h_.step();
    return text_->color.a != before;
  }
  // A new store is opened on the folder for each call, so the answer comes from the file and not
  // from values held in memory. A missing name reads as empty.
  std::string storedOnDisk() const { return eng::PrefStore(h_.dataDir()).getString("villageName"); }
  // The taps, keys and waits are queued first and played by the steps at the end. Ten steps cover
  // the queued waits and leave a few frames for the field to react.
  void enter(const char* typed) {
    in_.tap(kField).wait(1);
    if (*typed) in_.typeText(typed);
    in_.wait(1).keyboardDone().wait(2);
    h_.step(10);
  }

  static constexpr glm::vec2 kField{400, 240};  // the field sits in the middle of the screen
  eng::test::Harness h_;
  // Must stay declared after the harness, because its initialiser uses the harness's world.
  eng::InputInjector in_{h_.world()};
  ChangeName* field_ = nullptr;
  eng::Text* text_ = nullptr;
};

TEST_F(ChangeNameFlow, ATapOpensTheKeyboardTheFieldMirrorsItAndDoneStoresTheCleanName) {
  EXPECT_EQ(text_->text, kNoName);
  EXPECT_TRUE(blinks());

  in_.tap(kField);
  h_.step(3);
  EXPECT_TRUE(field_->keyboardAskOpen);
  EXPECT_TRUE(field_->keyboardOpen);
  auto keyboard = eng::OnScreenKeyboard::current();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard, field_->keyboard);
  EXPECT_EQ(keyboard->options().placeholder, "Default Keyboard");
  EXPECT_FALSE(keyboard->options().multiline);
  EXPECT_FALSE(keyboard->options().secure);
  EXPECT_FALSE(keyboard->options().autocorrection);
  EXPECT_FALSE(keyboard->options().alert);
  EXPECT_EQ(text_->text, "");
  // Full white also resets the opacity, which the blinking may have left at a low value when the
  // tap came.
  EXPECT_EQ(text_->color, glm::vec4(1.0f));
  EXPECT_FALSE(blinks());

  eng::LogCapture log;
  in_.typeText("Orc's Camp!");
  h_.step(3);
  // While typing, the field shows the raw entry. Cleaning waits until the keyboard is done.
  EXPECT_EQ(text_->text, "Orc's Camp!");
  in_.keyboardDone();
  h_.step(3);
  EXPECT_FALSE(field_->keyboardOpen);
  EXPECT_FALSE(field_->keyboardAskOpen);
  EXPECT_EQ(text_->text, "ORCS CAMP");
  EXPECT_EQ(StoredData::villageName, "ORCS CAMP");
  EXPECT_EQ(storedOnDisk(), "ORCS CAMP");
  EXPECT_TRUE(field_->tempString.empty());
  EXPECT_FALSE(blinks());
  // The search respects case, so it catches the entry as typed but allows a log line holding the
  // stored name in capitals.
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.find("Orc"), std::string::npos) << line;
}

TEST_F(ChangeNameFlow, ARefusedNameShowsThePlaceholderWhichBlinksAgainAndKeepsTheStoredName) {
  // A good name goes in first, so that keeping the stored name can be told from never having
  // stored one.
  enter("Grok");
  ASSERT_EQ(StoredData::villageName, "GROK");
  enter(" root ");
  EXPECT_EQ(text_->text, kNoName);
  EXPECT_EQ(StoredData::villageName, "GROK");
  EXPECT_EQ(storedOnDisk(), "GROK");
  EXPECT_TRUE(blinks());
  // Asked twice so that a single jump to the placeholder's colour cannot pass for blinking.
  EXPECT_TRUE(blinks());
}

// An empty entry is not treated like a refused one: the placeholder does not come back and nothing
// blinks, while the stored name keeps its starting value.
TEST_F(ChangeNameFlow, AnEmptyEntryStoresNothingAndLeavesTheFieldEmptyAndStill) {
  enter("");
  EXPECT_FALSE(field_->keyboardOpen);
  EXPECT_FALSE(field_->keyboardAskOpen);
  EXPECT_EQ(text_->text, "");
  EXPECT_EQ(StoredData::villageName, kNoName);
  EXPECT_EQ(storedOnDisk(), "");
  EXPECT_FALSE(blinks());
}

TEST_F(ChangeNameFlow, TheAccessCodeStoresAdminAndIsNeverLogged) {
  eng::LogCapture log;
  enter("KAPLOX3190");
  EXPECT_EQ(StoredData::villageName, "ADMIN");
  EXPECT_EQ(text_->text, "ADMIN");
  // The opening letters are enough to search for, so a line holding just part of the code is
  // caught as well.
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.find("KAPLOX"), std::string::npos) << line;
}

TEST_F(ChangeNameFlow, ACancelledEntryKeepsTheNameTheFieldHad) {
  enter("Grok");
  // The typed letters reach the field before the cancel, so the old name has to be put back, not
  // merely left alone.
  in_.tap(kField).wait(1).typeText("Zug").wait(1).keyboardCancel().wait(2);
  h_.step(10);
  EXPECT_FALSE(field_->keyboardOpen);
  EXPECT_EQ(text_->text, "GROK");
  EXPECT_EQ(StoredData::villageName, "GROK");
}

TEST_F(ChangeNameFlow, ThePlaceholderBlinksOneStepAFrameBetweenItsBounds) {
  // Both start outside the possible range, so the first frame replaces them. The opacity turns
  // only after passing a limit, which is why the bounds below allow one step of overshoot at each
  // end.
  float lowest = 2, highest = -1;
  for (int i = 0; i < 100; ++i) {
    h_.step();
    lowest = std::min(lowest, text_->color.a);
    highest = std::max(highest, text_->color.a);
    EXPECT_EQ(text_->color.r, 1.0f);
  }
  EXPECT_GE(lowest, 0.05f);  // turns at the first step below 0.1
  EXPECT_LT(lowest, 0.1f);
  EXPECT_GT(highest, 1.0f);  // ... and at the first step above 1
  EXPECT_LE(highest, 1.06f);
}

TEST(ChangeNameStart, AStoredNameIsShownAtStart) {
  eng::test::Harness h;
  frontend_test::addFixtureScenes();
  StoredData::Init();
  // Set after Init, which would overwrite it, and before the load, since the field reads it when
  // it starts.
  StoredData::villageName = "GROK";
  h.load("NameField");
  h.step();
  ChangeName* field = h.component<ChangeName>("VillageName");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->tempString, "GROK");
  EXPECT_EQ(field->instruction->text, "GROK");
}

}  // namespace
