// The main menu: what its start shows from the stored progress, the switches,
// the rating and promotion panels, the links and the Back key.
#include "game/frontend/InitMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/audio/GestionMusique.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/game/frontend/FrontEndFixture.h"
#include "tests/support/Harness.h"

namespace {

// Lock k belongs to level k + 2: index 0 to level 2, index 13 to level 15. Level 1 has no lock.
constexpr int kLocks = 14;  // levels 2 to 15

// The scene is built by hand from bare objects, so each test can set the stored progress between
// SetUp and the menu's start. StoredData is static and outlives the menus, so tests that start
// several must put back the values a start changes.
class InitMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoredData::Init();  // a first start; the tests then set the progress they need
    eng::Settings::load(VASKOR_SOURCE_ASSETS, h_.dataDir());
    eng::World& w = h_.world();
    // Several objects are then put in the state opposite to the one a first start should leave,
    // such as Settings and the rating panel shown. Otherwise a start that did nothing could pass.
    for (const char* name : {"Settings", "Menu", "SoundON", "SoundOFF", "MusicON", "MusicOFF",
                             "panelRate", "panelMission", "panelVaskor2"})
      objects_[name] = &w.create(name);
    get("Settings")->setActive(true);
    get("panelRate")->setActive(true);
    get("panelVaskor2")->setActive(false);
    // Hidden at first, so a lock seen later was shown by the menu's start.
    for (int k = 0; k < kLocks; ++k) {
      eng::Object& lock = w.create("Lock" + std::to_string(k));
      lock.setActive(false);
      locks_.push_back(&lock);
    }
    objects_["Version"] = &w.create("Version");
    objects_["Version"]->add<eng::Text>().text = "1.2.3";
  }

  // A menu object as the scene holds it; its start runs in the next frame.
  InitMenu& makeMenu() {
    // The references are wired before any frame runs, because the start reads them. The audio
    // source sits on the same object, where the menu finds it for its clicks.
    eng::Object& o = h_.world().create("MenuManager");
    o.add<eng::AudioSource>().clip = eng::AudioClip::load("TestSounds/Click");
    InitMenu& m = o.add<InitMenu>();
    m.Settings = get("Settings");
    m.Menu = get("Menu");
    m.version = get("Version")->get<eng::Text>();
    m.SoundON = get("SoundON");
    m.SoundOFF = get("SoundOFF");
    m.MusicON = get("MusicON");
    m.MusicOFF = get("MusicOFF");
    m.panelRate = get("panelRate");
    m.panelMission = get("panelMission");
    m.panelVaskor2 = get("panelVaskor2");
    // The order of the locks carries their level, so it must match the order in which they were
    // made.
    for (eng::Object* lock : locks_) m.btnLevelLock.emplace_back(lock);
    return m;
  }
  InitMenu& startMenu() {
    // One frame runs the start. Until then `_audio` is not set, so clicks() and silence() must
    // only be used on a menu that has started.
    InitMenu& m = makeMenu();
    h_.step();
    return m;
  }
  // Scene objects by name, also while hidden (finding by name sees only shown ones).
  eng::Object* get(const std::string& name) { return objects_.at(name); }
  bool shown(const char* name) { return get(name)->activeSelf(); }
  bool clicks(const InitMenu& m) { return m._audio->isPlaying(); }
  // Ends a click still playing, so that the next clicks() answers for the next action alone.
  void silence(InitMenu& m) { m._audio->stop(); }
  void backKeyQuitsAfterHalfASecond(int32_t sound);

  eng::test::Harness h_{50};  // 20 ms frames
  // Borrowed pointers; the world owns the objects.
  std::vector<eng::Object*> locks_;
  std::map<std::string, eng::Object*> objects_;
};

TEST_F(InitMenuTest, AFirstStartShowsTheMenuBothSwitchesOnAndEveryLock) {
  // Cleared beforehand, so the 1 expected below must come from this start.
  GestionMusique::askMusique = 0;
  InitMenu& m = startMenu();
  EXPECT_TRUE(shown("Menu"));
  EXPECT_FALSE(shown("Settings"));
  EXPECT_FALSE(shown("panelVaskor2"));
  EXPECT_EQ(StoredData::kickstarter, 0);
  EXPECT_TRUE(shown("SoundON"));
  EXPECT_FALSE(shown("SoundOFF"));
  EXPECT_TRUE(shown("MusicON"));
  EXPECT_FALSE(shown("MusicOFF"));
  for (eng::Object* lock : locks_) EXPECT_TRUE(lock->activeSelf()) << lock->name();
  EXPECT_FALSE(shown("panelRate"));
  EXPECT_EQ(GestionMusique::askMusique, 1);
  EXPECT_EQ(GestionJeu::width, 800);
  EXPECT_EQ(GestionJeu::height, 480);
  EXPECT_EQ(StoredData::version, "1.2.3");
  // Found by the start on the menu's own object, not wired by the test.
  EXPECT_EQ(m._audio.get(), h_.find("MenuManager")->get<eng::AudioSource>());
}

TEST_F(InitMenuTest, TheSwitchesShowTheStoredSettings) {
  StoredData::sound = 0;
  StoredData::music = 0;
  startMenu();
  EXPECT_FALSE(shown("SoundON"));
  EXPECT_TRUE(shown("SoundOFF"));
  EXPECT_FALSE(shown("MusicON"));
  EXPECT_TRUE(shown("MusicOFF"));
}

TEST_F(InitMenuTest, EachLockShowsUntilItsLevelIsReached) {
  // Covers both ends: 0 and 1 leave all the locks shown, 2 opens just the first, 8 opens those of
  // levels 2 to 8, and 15 and 99 open all of them.
  for (int32_t maxLevel : {0, 1, 2, 3, 8, 14, 15, 99}) {
    // The last start left some of these shown. Hiding them again keeps each pass independent of
    // the one before.
    for (eng::Object* lock : locks_) lock->setActive(false);
    StoredData::maxLevel = maxLevel;
    InitMenu& m = startMenu();
    for (int k = 0; k < kLocks; ++k)
      EXPECT_EQ(locks_[k]->activeSelf(), maxLevel < k + 2)
          << "maxLevel " << maxLevel << " lock of level " << k + 2;
    // The removal takes effect in the step. Without both lines the old menus would stay in the
    // world beside the new one.
    h_.world().destroy(m.object());
    h_.step();
  }
}

TEST_F(InitMenuTest, FromLevelFourTheReviewIsMarkedAsked) {
  struct Case {
    int32_t maxLevel, review, expected;
  };
  // 3 is the last level that leaves the mark alone and 4 the first that sets it. The last case
  // shows that a mark already set stays set.
  for (const Case& c : {Case{3, 0, 0}, Case{4, 0, 1}, Case{12, 0, 1}, Case{4, 1, 1}}) {
    StoredData::maxLevel = c.maxLevel;
    StoredData::review = c.review;
    InitMenu& m = startMenu();
    EXPECT_EQ(StoredData::review, c.expected) << c.maxLevel << " " << c.review;
    h_.world().destroy(m.object());
    h_.step();
  }
}

TEST_F(InitMenuTest, AtLevelThreeTheRatingPanelReplacesTheLevelsAndOpensTheStoreOnAndroidOnly) {
  eng::Settings::setText("links.review", "https://play.example.com/vaskor");
  struct Case {
    const char* platform;
    int value;
    bool opens;
  };
  const Case cases[] = {{"Android", 0, false},
                        {"Android", 1, true},
                        {"Linux", 1, false},
                        {"Windows", 1, false},
                        {"iOS", 1, false}};
  for (const Case& c : cases) {
    const std::string what = std::string(c.platform) + " " + std::to_string(c.value);
    eng::Device::setPlatform(c.platform);
    // Each case gets its own address, for example one ending in case=A1 for Android with value 1.
    // The check below only asks whether the last opened address changed, so a repeated link would
    // go unnoticed.
    eng::Settings::setText("links.review", std::string("https://play.example.com/vaskor?case=") +
                                               what[0] + std::to_string(c.value));
    const std::string before = eng::Device::lastOpenedURL();
    // Level 3 brings up the rating panel, and sound is on so that the link has a click to wait
    // for.
    StoredData::maxLevel = 3;
    StoredData::sound = 1;
    get("panelMission")->setActive(true);
    InitMenu& m = startMenu();
    EXPECT_TRUE(shown("panelRate")) << what;
    EXPECT_FALSE(shown("panelMission")) << what;

    // Either answer closes the panel and brings the levels back. 0 declines, without a click or a
    // link.
    m.BtnRate(c.value);
    EXPECT_FALSE(shown("panelRate")) << what;
    EXPECT_TRUE(shown("panelMission")) << what;
    EXPECT_EQ(clicks(m), c.value != 0) << what;
    EXPECT_EQ(eng::Device::lastOpenedURL(), before) << what;  // the click is heard first
    // The extra 0.05 s is more than two frames of 20 ms, enough for the wait to end and the link
    // to open.
    h_.runSeconds(m._audio->clip.length() + 0.05);
    EXPECT_EQ(eng::Device::lastOpenedURL() != before, c.opens) << what;
    if (c.opens) {
      EXPECT_EQ(eng::Device::lastOpenedURL(), eng::Settings::text("links.review")) << what;
    }
    h_.world().destroy(m.object());
    h_.step();
  }
  // The platform is not part of the world, so it has to be put back for the tests that follow.
  eng::Device::setPlatform("");
}

TEST_F(InitMenuTest, AnInterstitialStartResetsTheAdTimeAndRulesOutThePromotion) {
  // The interstitial needs both the tutorial far enough along and more than 180 s of play. The
  // next test holds the near misses: tutorial 5 with 500 s, and tutorial 11 with exactly 180 s.
  StoredData::maxLevel = 5;
  StoredData::tutorial = 11;
  int promotions = 0;
  // The promotion is drawn at random, so one start proves little. At three in ten, 30 starts
  // without any would happen by chance about twice in 100,000 runs.
  for (int i = 0; i < 30; ++i) {
    // Set again in each pass, since the start has just put it back to 0.
    StoredData::timePlayedAds = 181;
    InitMenu& m = startMenu();
    EXPECT_EQ(StoredData::timePlayedAds, 0.0f);
    promotions += shown("panelVaskor2");
    h_.world().destroy(m.object());
    h_.step();
  }
  EXPECT_EQ(promotions, 0);
  EXPECT_EQ(StoredData::kickstarter, 0);
}

TEST_F(InitMenuTest, ThePromotionComesAtSomeStartsOnlyPastLevelTwo) {
  struct Case {
    int32_t maxLevel, tutorial;
    float timePlayedAds;
    bool possible;
  };
  // Level 2 is the last without a promotion and 3 the first with one. The last two cases stay just
  // short of an interstitial, which would rule the promotion out.
  const Case cases[] = {{2, 20, 0, false}, {3, 20, 0, true}, {9, 5, 500, true}, {9, 11, 180, true}};
  for (const Case& c : cases) {
    StoredData::maxLevel = c.maxLevel;
    StoredData::tutorial = c.tutorial;
    StoredData::kickstarter = 0;
    int promotions = 0;
    // Forty starts keep both bounds below steady: at three in ten, the chance of no promotion at
    // all is under one in a million, and that of one at every start is far smaller.
    for (int i = 0; i < 40; ++i) {
      StoredData::timePlayedAds = c.timePlayedAds;
      get("panelVaskor2")->setActive(false);
      InitMenu& m = startMenu();
      EXPECT_EQ(StoredData::timePlayedAds, c.timePlayedAds);  // no interstitial at these starts
      // Counts 1 for a shown panel. The panel is hidden before each start, so an earlier promotion
      // is not counted again.
      promotions += shown("panelVaskor2");
      h_.world().destroy(m.object());
      h_.step();
    }
    if (c.possible) {
      EXPECT_GT(promotions, 0) << c.maxLevel;  // three starts in ten on average
      EXPECT_LT(promotions, 40) << c.maxLevel;
      // The mark outlasts the start that set it, so it reads 1 even when the last start showed no
      // promotion.
      EXPECT_EQ(StoredData::kickstarter, 1) << c.maxLevel;
    } else {
      EXPECT_EQ(promotions, 0) << c.maxLevel;
    }
  }
}

TEST_F(InitMenuTest, TheSwitchesSwapTheirFacesSaveAndClickAsTheSoundAllows) {
  InitMenu& m = startMenu();
  // Opened after the start, so the save counts below hold only what the switches cause. They are
  // running totals: 1, then 3 after two music switches, then 5.
  eng::LogCapture log;

  // The sound switch clicks in both directions, whereas the music switch clicks only while sound
  // is on. This one must therefore not simply test the new setting.
  m.inverserSound();  // off: its own click is still heard
  EXPECT_EQ(StoredData::sound, 0);
  EXPECT_FALSE(shown("SoundON"));
  EXPECT_TRUE(shown("SoundOFF"));
  EXPECT_TRUE(clicks(m));
  EXPECT_EQ(frontend_test::savesIn(log), 1);
  // Without this the click just heard would still be playing and fail the silence expected from
  // the music switch.
  silence(m);

  m.inverserMusic();  // off, in silence
  EXPECT_EQ(StoredData::music, 0);
  EXPECT_FALSE(shown("MusicON"));
  EXPECT_TRUE(shown("MusicOFF"));
  EXPECT_FALSE(clicks(m));
  m.inverserMusic();  // on, still in silence
  EXPECT_EQ(StoredData::music, 1);
  EXPECT_TRUE(shown("MusicON"));
  EXPECT_FALSE(shown("MusicOFF"));
  EXPECT_FALSE(clicks(m));
  EXPECT_EQ(frontend_test::savesIn(log), 3);

  m.inverserSound();  // on again
  EXPECT_EQ(StoredData::sound, 1);
  EXPECT_TRUE(shown("SoundON"));
  EXPECT_FALSE(shown("SoundOFF"));
  EXPECT_TRUE(clicks(m));
  silence(m);
  m.inverserMusic();
  EXPECT_EQ(StoredData::music, 0);
  EXPECT_TRUE(clicks(m));
  EXPECT_EQ(frontend_test::savesIn(log), 5);
}

TEST_F(InitMenuTest, TheSettingsButtonSwapsThePanelsAndTheCloseButtonShutsThemSilently) {
  InitMenu& m = startMenu();
  // The panels must swap in the same way with sound on and off; only the click depends on the
  // setting.
  for (int32_t sound : {1, 0}) {
    StoredData::sound = sound;
    m.inverserSettings();
    EXPECT_TRUE(shown("Settings")) << sound;
    EXPECT_FALSE(shown("Menu")) << sound;
    EXPECT_EQ(clicks(m), sound == 1) << sound;
    silence(m);
    m.inverserSettings();
    EXPECT_FALSE(shown("Settings")) << sound;
    EXPECT_TRUE(shown("Menu")) << sound;
    silence(m);
  }
  StoredData::sound = 1;
  m.inverserSettings();
  // Stops the click of opening the settings, so that any sound after the close button would be its
  // own. Sound is on here, so the silence belongs to the button and not to the setting.
  silence(m);
  m.fermerSettings();
  EXPECT_FALSE(shown("Settings"));
  EXPECT_TRUE(shown("Menu"));
  EXPECT_FALSE(clicks(m));
}

TEST_F(InitMenuTest, WithSoundOffTheLinksOpenAtOnce) {
  eng::Settings::setText("links.social", "https://social.example.com/vaskor");
  eng::Settings::setText("links.video", "https://video.example.com/watch?v=abc");
  eng::Settings::setText("links.contactMail", "team@example.com");
  eng::Device::setLanguage("fr");
  InitMenu& m = startMenu();
  // Switched off after the start and before the first click. No frame runs between a click and its
  // check below, so each link has to open within the call itself.
  StoredData::sound = 0;
  eng::LogCapture log;

  m.ClickFacebook();
  EXPECT_EQ(eng::Device::lastOpenedURL(), "https://social.example.com/vaskor");
  m.ClickYoutube();
  EXPECT_EQ(eng::Device::lastOpenedURL(), "https://video.example.com/watch?v=abc");
  // The mail's body names the language in English, so "fr" becomes French, and spaces are written
  // as %20 to keep the address valid.
  m.ClickContact();
  EXPECT_EQ(eng::Device::lastOpenedURL(),
            "mailto:team@example.com?subject=Vaskor%20RTS&body=Email%20from%20game%20French");
  EXPECT_TRUE(log.contains("playSoundThenLoadContact"));
  EXPECT_FALSE(clicks(m));
}

TEST_F(InitMenuTest, WithSoundOnTheLinksOpenOnceTheClickHasPlayed) {
  eng::Settings::setText("links.social", "https://social.example.com/vaskor");
  InitMenu& m = startMenu();
  StoredData::sound = 1;
  m.ClickFacebook();
  EXPECT_TRUE(clicks(m));
  EXPECT_EQ(eng::Device::lastOpenedURL(), "");
  // Stops 0.03 s before the click's end, and the next run goes 0.03 s past it. Both margins exceed
  // one frame of 20 ms, so rounding to whole frames cannot move the opening to the wrong side.
  h_.runSeconds(m._audio->clip.length() - 0.03);
  EXPECT_EQ(eng::Device::lastOpenedURL(), "");
  h_.runSeconds(0.06);
  EXPECT_EQ(eng::Device::lastOpenedURL(), "https://social.example.com/vaskor");
}

TEST_F(InitMenuTest, AnEmptyLinkOpensNothingAndSaysWhichSettingIsMissing) {
  InitMenu& m = startMenu();
  StoredData::sound = 0;
  eng::LogCapture log;
  // No links are set in this test. Sound is off, so the messages are logged during the calls and
  // no frame has to run.
  m.ClickYoutube();
  m.ClickContact();
  m.BtnVaskor2(1);
  EXPECT_EQ(eng::Device::lastOpenedURL(), "");
  EXPECT_TRUE(log.contains("links.video"));
  EXPECT_TRUE(log.contains("links.contactMail"));
  EXPECT_TRUE(log.contains("links.promotionVideo"));
}

TEST_F(InitMenuTest, ThePromotionButtonsOpenTheVideoFortyEightSecondsInAndCloseThePanel) {
  struct Case {
    const char* link;
    int open;
    const char* opened;
  };
  // The start time is joined with "?" when the link has no query yet and with "&" when it has one.
  // The last case closes the panel without opening, and its different address would show up if it
  // were opened by mistake.
  const Case cases[] = {
      {"https://video.example.com/v/xyz", 1, "https://video.example.com/v/xyz?t=48"},
      {"https://video.example.com/watch?v=xyz", 1, "https://video.example.com/watch?v=xyz&t=48"},
      {"https://video.example.com/watch?v=other", 0, ""},
  };
  InitMenu& m = startMenu();
  for (const Case& c : cases) {
    eng::Settings::setText("links.promotionVideo", c.link);
    const std::string before = eng::Device::lastOpenedURL();
    get("panelVaskor2")->setActive(true);
    // Checked without running a frame, although sound is on after a first start: this link does
    // not wait for a click.
    m.BtnVaskor2(c.open);
    EXPECT_FALSE(shown("panelVaskor2")) << c.link;
    EXPECT_EQ(eng::Device::lastOpenedURL(), c.open ? std::string(c.opened) : before) << c.link;
  }
}

// A quit once asked stays asked in the process: one sound setting a test.
void InitMenuTest::backKeyQuitsAfterHalfASecond(int32_t sound) {
  InitMenu& m = startMenu();
  StoredData::sound = sound;
  eng::LogCapture log;
  // Compares whole lines, because "Quit" is also part of "playSoundThenQuitApp" and a search
  // inside lines would find it too early.
  auto logged = [&log](const char* line) {
    const auto lines = log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  eng::InputInjector in(h_.world());
  in.keyPress(eng::KeyCode::Escape);
  // Two frames bring the key to the menu and start the wait.
  h_.step(2);
  EXPECT_TRUE(logged("playSoundThenQuitApp"));
  // Holds for both sound settings: the Back key makes no click, even with sound on.
  EXPECT_FALSE(clicks(m));
  // With the two frames above this comes to 0.44 s, still short of the half second. The 0.12 s
  // further down bring it to 0.56 s, safely beyond it.
  h_.runSeconds(0.4);
  EXPECT_FALSE(eng::quitRequested());
  EXPECT_FALSE(logged("Quit"));
  h_.runSeconds(0.12);
  EXPECT_TRUE(logged("Quit"));
  EXPECT_TRUE(eng::quitRequested());
}

TEST_F(InitMenuTest, TheBackKeyQuitsAfterHalfASecondWithSoundOn) {
  backKeyQuitsAfterHalfASecond(1);
}

TEST_F(InitMenuTest, TheBackKeyQuitsAfterHalfASecondWithSoundOff) {
  backKeyQuitsAfterHalfASecond(0);
}

TEST_F(InitMenuTest, TheOperationsAreBoundByName) {
  InitMenu& m = startMenu();
  const eng::TypeInfo& type = eng::TypeRegistry::instance().of<InitMenu>();
  StoredData::sound = 1;
  // Goes through the type registry by the operation's name instead of calling the method, so a
  // method that is renamed or no longer registered fails here and not just when a button is
  // pressed. The changed setting proves that the right one ran.
  ASSERT_TRUE(type.invoke(m, "inverserSound"));
  EXPECT_EQ(StoredData::sound, 0);
}

}  // namespace
