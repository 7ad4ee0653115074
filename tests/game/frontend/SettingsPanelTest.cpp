// The settings panel's buttons, called as a scene's buttons call them: each
// changes one option, stores it and rewrites the labels in the current language.
#include "game/frontend/SettingsPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/PrefStore.h"
#include "engine/ui/ButtonCall.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/match/MatchState.h"
#include "game/persistence/PlayerOptions.h"
#include "tests/support/Harness.h"

// The options are process-wide: every test relies on running in its own process.
namespace {

using Language = PlayerOptions::Language;

// The fixture builds a panel with seven labels under one object, and the tests press its buttons
// by operation name. After a press they compare the static PlayerOptions, the label's text and the
// stored value. The last is read through a new PrefStore, so it comes from the data folder and not
// from the panel.
class SettingsPanelTest : public ::testing::Test {
 protected:
  SettingsPanelTest() {
    eng::Object& o = h.world().create("Settings");
    panel = &o.add<SettingsPanel>();
    auto label = [&](const char* name) {
      return eng::Ref<eng::Text>(&h.world().create(name, &o).add<eng::Text>());
    };
    panel->effectsVolumeText = label("Effects");
    panel->musicVolumeText = label("Music");
    panel->fullScreenText = label("Window");
    panel->interfaceScaleText = label("Scale");
    panel->edgeScrollText = label("Edge");
    panel->minimapText = label("Minimap");
    panel->languageText = label("Language");
    // Lets the panel fill its labels, so that a test can read them before the first press.
    h.step();
  }
  // The scale is a static setting of Canvas and would outlive the fixture.
  ~SettingsPanelTest() override { eng::Canvas::setInterfaceScale(1.0f); }

  // What a button with this operation does when tapped.
  void press(const char* operation) {
    // The object and the operation are both looked up by name, so an unknown operation shows up as
    // a failed invoke. The ASSERT then leaves only this helper, and the test goes on.
    eng::ButtonCall call{h.find("Settings"), "SettingsPanel", operation};
    ASSERT_TRUE(call.invoke()) << operation;
  }
  static std::string text(const eng::Ref<eng::Text>& label) { return label->text; }
  // What the next run would load.
  int32_t stored(const char* key) const { return eng::PrefStore(h.dataDir()).getInt(key, -99); }

  eng::test::Harness h;
  eng::Ref<SettingsPanel> panel;
};

TEST_F(SettingsPanelTest, VolumesStepByTenWithinZeroToAHundredAndAreStored) {
  EXPECT_EQ(text(panel->effectsVolumeText), "100%");
  press("effectsVolumeUp");  // already at the top
  EXPECT_EQ(PlayerOptions::effectsVolume, 100);
  for (int i = 0; i < 3; ++i) press("effectsVolumeDown");
  EXPECT_EQ(PlayerOptions::effectsVolume, 70);
  EXPECT_EQ(text(panel->effectsVolumeText), "70%");
  EXPECT_EQ(stored("optionEffectsVolume"), 70);

  // Ten presses take the music from 100 to 0; the last two check that it stays there.
  for (int i = 0; i < 12; ++i) press("musicVolumeDown");
  EXPECT_EQ(PlayerOptions::musicVolume, 0);
  EXPECT_EQ(text(panel->musicVolumeText), "0%");
  press("musicVolumeUp");
  EXPECT_EQ(text(panel->musicVolumeText), "10%");
  EXPECT_EQ(stored("optionMusicVolume"), 10);

  // A value off the steps goes to the next step either way.
  PlayerOptions::effectsVolume = 55;
  press("effectsVolumeUp");
  EXPECT_EQ(PlayerOptions::effectsVolume, 60);
  PlayerOptions::effectsVolume = 55;
  press("effectsVolumeDown");
  EXPECT_EQ(PlayerOptions::effectsVolume, 50);
}

TEST_F(SettingsPanelTest, TheInterfaceScaleStepsWithinItsLimitsAndReachesTheCanvases) {
  EXPECT_EQ(text(panel->interfaceScaleText), "100%");
  press("interfaceScaleDown");
  press("interfaceScaleDown");
  EXPECT_EQ(PlayerOptions::interfaceScale, 75);
  // The option is a whole percentage and the canvas takes a factor, so 75 becomes 0.75 and 150
  // becomes 1.5.
  EXPECT_FLOAT_EQ(eng::Canvas::interfaceScale(), 0.75f);
  for (int i = 0; i < 5; ++i) press("interfaceScaleUp");
  EXPECT_EQ(PlayerOptions::interfaceScale, 150);
  EXPECT_EQ(text(panel->interfaceScaleText), "150%");
  EXPECT_FLOAT_EQ(eng::Canvas::interfaceScale(), 1.5f);
  EXPECT_EQ(stored("optionInterfaceScale"), 150);
}

TEST_F(SettingsPanelTest, TheSwitchesToggleAndTheWindowFollowsAtOnce) {
  EXPECT_EQ(text(panel->fullScreenText), "FULL SCREEN");
  EXPECT_EQ(text(panel->edgeScrollText), "ON");
  press("toggleFullScreen");
  EXPECT_FALSE(PlayerOptions::fullScreen);
  // No frame has run since the press, so the toggle itself must switch the device.
  EXPECT_FALSE(eng::Device::fullScreen());
  EXPECT_EQ(text(panel->fullScreenText), "WINDOW");
  // Switches are stored as 0 or 1. A key that was never written would read -99, so 0 here proves a
  // write.
  EXPECT_EQ(stored("optionFullScreen"), 0);
  press("toggleEdgeScroll");
  EXPECT_FALSE(PlayerOptions::edgeScrolling());
  EXPECT_EQ(text(panel->edgeScrollText), "OFF");
  EXPECT_EQ(stored("optionEdgeScroll"), 0);
  EXPECT_EQ(text(panel->minimapText), "ON");
  press("toggleMinimap");
  EXPECT_FALSE(PlayerOptions::minimap);
  EXPECT_EQ(text(panel->minimapText), "OFF");
  EXPECT_EQ(stored("optionMinimap"), 0);
  press("toggleFullScreen");
  EXPECT_TRUE(eng::Device::fullScreen());
  EXPECT_EQ(stored("optionFullScreen"), 1);
}

TEST_F(SettingsPanelTest, TheLanguageCyclesChangesTheOpenScreenAndTheLabelsFollow) {
  eng::Device::setLanguage("es_ES");
  // The option is still automatic, so the code that matches the device's Spanish is set by hand;
  // the step then lets the panel rewrite its labels.
  MatchState::langue = 3;
  h.step();
  EXPECT_EQ(text(panel->languageText), "AUTO");
  EXPECT_EQ(text(panel->edgeScrollText), "SÍ");
  // One row for each press, in the order of the cycle, so the rows cannot be swapped. That order
  // differs from the langue codes: Spanish, code 3, comes before Russian, code 2.
  const struct {
    Language language;
    int32_t langue;
    const char *name, *on, *window;
  } steps[] = {
      {Language::English, 0, "ENGLISH", "ON", "FULL SCREEN"},
      {Language::French, 1, "FRANÇAIS", "OUI", "PLEIN ÉCRAN"},
      {Language::Spanish, 3, "ESPAÑOL", "SÍ", "PANTALLA COMPLETA"},
      {Language::Russian, 2, "РУССКИЙ", "ВКЛ", "ВЕСЬ ЭКРАН"},
      {Language::Automatic, 3, "AUTO", "SÍ", "PANTALLA COMPLETA"},  // the device's Spanish
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    // No frame runs between the press and the checks, so nextLanguage has to set langue and
    // rewrite the labels itself.
    press("nextLanguage");
    EXPECT_EQ(PlayerOptions::language, s.language);
    EXPECT_EQ(MatchState::langue, s.langue);
    EXPECT_EQ(text(panel->languageText), s.name);
    EXPECT_EQ(text(panel->edgeScrollText), s.on);
    EXPECT_EQ(text(panel->fullScreenText), s.window);
    // The stored number is the option's own, not the langue code, so Automatic is kept as
    // Automatic and not as the Spanish it currently stands for.
    EXPECT_EQ(stored("optionLanguage"), static_cast<int32_t>(s.language));
  }
  // A language changed elsewhere while the panel is open shows at the next frame.
  MatchState::langue = 1;
  h.step();
  EXPECT_EQ(text(panel->fullScreenText), "PLEIN ÉCRAN");
}

TEST_F(SettingsPanelTest, AMissingLabelIsSkipped) {
  // An empty reference stands for a label that the scene leaves out. The press must still step the
  // option from 100 to 90.
  panel->musicVolumeText = {};
  press("musicVolumeDown");
  EXPECT_EQ(PlayerOptions::musicVolume, 90);
  EXPECT_EQ(text(panel->effectsVolumeText), "100%");
}

}  // namespace
