// The level loader: the scene of each level code, the buttons that start it,
// the wait behind the loading screen, the limits set before the load, the way
// back from a match, the developer buttons and the game's first scene.
#include "game/frontend/Loading.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/game/frontend/FrontEndFixture.h"
#include "tests/support/Harness.h"

namespace {

// Each test starts in the Menu scene with a Loader object that carries an AudioSource and the
// Loading under test. The tests call its button methods directly, check what the call changed in
// the static fields, then let frames run to see which scene follows. The statics are shared by all
// loaders, so a test sets those it depends on.
class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frontend_test::addFixtureScenes();
    h_.load("Menu");
    StoredData::Init();
    eng::Object& o = h_.world().create("Loader");
    o.add<eng::AudioSource>().clip = eng::AudioClip::load("TestSounds/Click");
    loading_ = &o.add<Loading>();
    canvas_ = &h_.world().create("LoadCanvas");
    loading_->loadingCanvas = canvas_;
    // Runs the start code, which hides the canvas and picks up the AudioSource, so both must be in
    // place before this step.
    h_.step();
  }

  const std::string& scene() { return h_.world().sceneName(); }
  bool clickPlays() { return loading_->_audio && loading_->_audio->isPlaying(); }

  eng::test::Harness h_{50};  // 20 ms frames
  Loading* loading_ = nullptr;
  eng::Object* canvas_ = nullptr;
};

// Covers both ends of the level range, 1 and 15, the two village codes and the numbers just
// outside each block: -1 and 16, then 99 and 102.
TEST(LoadingCodes, EachCodeNamesItsSceneAndAnyOtherNone) {
  struct Case {
    int32_t code;
    const char* scene;
  };
  const Case cases[] = {
      {0, "Menu"},      {1, "Niveau1"},        {7, "Niveau7"}, {10, "Niveau10"}, {15, "Niveau15"},
      {100, "Village"}, {101, "VillageEnemy"}, {16, ""},       {-1, ""},         {99, ""},
      {102, ""}};
  for (const Case& c : cases) EXPECT_EQ(Loading::sceneOf(c.code), c.scene) << c.code;
}

TEST_F(LoadingTest, StartHidesTheLoadingScreenAndTakesItsOwnAudioSource) {
  EXPECT_FALSE(canvas_->activeSelf());
  ASSERT_TRUE(loading_->_audio);
  EXPECT_EQ(loading_->_audio.get(), h_.find("Loader")->get<eng::AudioSource>());
  EXPECT_TRUE(eng::Device::runInBackground());
}

TEST_F(LoadingTest, ALevelButtonClicksSavesAndLoadsItsLevelBehindTheScreenAfterTheWait) {
  StoredData::sound = 1;
  eng::LogCapture log;
  loading_->loadLevel7();
  EXPECT_TRUE(clickPlays());
  EXPECT_EQ(frontend_test::savesIn(log), 1);
  EXPECT_EQ(Loading::niveau, 7);
  EXPECT_EQ(GestionJeu::niveau, 7);
  EXPECT_TRUE(canvas_->activeSelf());
  // At 20 ms a frame this is 14 frames, and the old scene must still be there. Three more frames
  // make 0.34 s, by which time the level must be loaded, so the wait is pinned between the two.
  h_.runSeconds(0.28);
  EXPECT_EQ(scene(), "Menu");
  h_.runSeconds(0.06);
  EXPECT_EQ(scene(), "Niveau7");
}

TEST_F(LoadingTest, WithSoundOffTheLevelButtonsAreSilentButStillSave) {
  StoredData::sound = 0;
  eng::LogCapture log;
  loading_->loadLevel3();
  EXPECT_FALSE(clickPlays());
  EXPECT_EQ(frontend_test::savesIn(log), 1);
  EXPECT_EQ(GestionJeu::niveau, 3);
}

TEST_F(LoadingTest, TheLoadResetsTheMatchAndSetsTheLimitsOfItsKindOfScene) {
  GestionJeu::fin = 99;
  GestionJeu::score = 1234;
  loading_->loadVillage();
  EXPECT_EQ(GestionJeu::fin, 0);  // reset at once, before the wait
  EXPECT_EQ(GestionJeu::score, 0);
  EXPECT_EQ(GestionJeu::niveau, 100);
  // The village resets the limits again at its start: look in the frame of the load.
  for (int frame = 0; frame < 30 && scene() != "Village"; ++frame) h_.step();
  // The loop gives up after 30 frames, or 0.6 s, so this check tells a load that never came from
  // wrong limits.
  EXPECT_EQ(scene(), "Village");
  EXPECT_EQ(GestionJeu::nbTowerMaxi, 6);
  EXPECT_EQ(GestionJeu::nbHuteMaxi, 4);
}

TEST_F(LoadingTest, ACodeOutsideTheTableLoadsNothingAndTheLoadingScreenStays) {
  eng::LogCapture log;
  // 16 is the first number after the last level. playSoundThenLoad takes its target from this
  // static, so no button is needed to set it.
  Loading::niveau = 16;
  loading_->playSoundThenLoad();
  h_.runSeconds(1.0);
  EXPECT_EQ(scene(), "Menu");
  EXPECT_NE(h_.find("Loader"), nullptr);
  EXPECT_TRUE(canvas_->activeSelf());
  EXPECT_TRUE(log.contains("no scene for the level code 16"));
}

TEST_F(LoadingTest, TheWayBackFromTheEnemyVillageLeadsToTheOwnVillageWithoutSaving) {
  // GestionJeu::niveau says which scene is being left, and Loading::niveau receives the one to go
  // to: 101 leads to 100, while the codes tried in the next test lead to 0.
  GestionJeu::niveau = 101;
  eng::LogCapture log;
  loading_->loadMenu();
  EXPECT_EQ(Loading::niveau, 100);
  EXPECT_EQ(GestionJeu::niveau, 101);  // the match's code is left alone
  h_.runSeconds(0.34);
  EXPECT_EQ(scene(), "Village");
  EXPECT_EQ(frontend_test::savesIn(log), 0);
}

TEST_F(LoadingTest, TheWayBackFromAnyOtherSceneSavesAndLeadsToTheMenuSilently) {
  for (int32_t from : {0, 5, 100}) {
    // The fixture and the pass before both leave the Menu open, so each pass moves to the village
    // first; otherwise arriving in the Menu would prove nothing.
    h_.load("Village");
    eng::Object& o = h_.world().create("Loader");
    o.add<eng::AudioSource>().clip = eng::AudioClip::load("TestSounds/Click");
    Loading& loader = o.add<Loading>();
    h_.step();
    // Sound is on and the source has a clip, so the silence checked below comes from loadMenu
    // itself.
    StoredData::sound = 1;
    GestionJeu::niveau = from;
    eng::LogCapture log;
    loader.loadMenu();
    EXPECT_FALSE(loader._audio->isPlaying()) << from;
    EXPECT_EQ(frontend_test::savesIn(log), 1) << from;
    EXPECT_EQ(Loading::niveau, 0) << from;
    EXPECT_EQ(GestionJeu::niveau, from);
    h_.runSeconds(0.34);
    EXPECT_EQ(scene(), "Menu") << from;
  }
}

TEST_F(LoadingTest, LeavingAPausedMatchRestoresTimeStopsTheWorkerAndLoadsTheMenu) {
  h_.load("MatchManager");
  GestionJeu* match = h_.component<GestionJeu>("GestionJeu");
  ASSERT_NE(match, nullptr);
  eng::Object& o = h_.world().create("Loader");
  // This loader has neither an AudioSource nor a loading canvas, so loadMenu must work without
  // both.
  Loading& loader = o.add<Loading>();
  h_.step();
  // The worker has to be running here, or finding it stopped later would mean nothing.
  ASSERT_TRUE(match->threadActif);
  h_.world().time().setTimeScale(0);  // the pause menu is open

  loader.loadMenu();
  // Checked before another frame runs, so the call itself must restore time and stop the match.
  // The match pointer is not used after the wait, when its scene has been replaced.
  EXPECT_EQ(h_.world().time().timeScale(), 1.0f);
  EXPECT_FALSE(GestionJeu::actif);
  EXPECT_FALSE(match->threadActif);
  h_.runSeconds(0.34);
  EXPECT_EQ(scene(), "Menu");
}

TEST_F(LoadingTest, TheMatchsOwnWayOutClearsThePendingLevel) {
  h_.load("MatchManager");
  GestionJeu* match = h_.component<GestionJeu>("GestionJeu");
  ASSERT_NE(match, nullptr);
  h_.step();
  Loading::niveau = 7;
  GestionJeu::niveau = 7;
  match->ReturnToMenu();
  EXPECT_EQ(Loading::niveau, 0);
}

TEST_F(LoadingTest, TheDebugButtonsActOnlyOnceBothArePressedInEitherOrder) {
  for (bool firstOne : {true, false}) {
    Loading& loader = *loading_;
    // Both passes use the same loader, and its pressed flags stay set once the pair is complete.
    // They are cleared here together with the values that the first pass changed.
    loader.debug1 = loader.debug2 = false;
    StoredData::maxLevel = 2;
    StoredData::debug = false;
    eng::LogCapture log;
    auto press = [&](bool one) { one ? loader.clicDebug1() : loader.clicDebug2(); };
    press(firstOne);
    press(firstOne);  // the same one twice is still one of two
    EXPECT_EQ(StoredData::maxLevel, 2) << firstOne;
    EXPECT_FALSE(StoredData::debug) << firstOne;
    EXPECT_EQ(frontend_test::savesIn(log), 0) << firstOne;

    press(!firstOne);
    EXPECT_EQ(StoredData::maxLevel, 99) << firstOne;
    EXPECT_TRUE(StoredData::debug) << firstOne;
    EXPECT_EQ(frontend_test::savesIn(log), 1) << firstOne;

    // Lowered so that the next press shows: both flags are still set, so one button is enough to
    // bring back 99 and save a second time.
    StoredData::maxLevel = 4;
    press(firstOne);  // either one saves again later
    EXPECT_EQ(StoredData::maxLevel, 99) << firstOne;
    EXPECT_EQ(frontend_test::savesIn(log), 2) << firstOne;
  }
}

TEST(LoadingBoot, TheFirstSceneSetsTheScreenAndLanguageAndGoesToTheMenu) {
  eng::test::Harness h{50};
  frontend_test::addFixtureScenes();
  h.load("Village");
  eng::Device::setLanguage("es");
  eng::Object& o = h.world().create("Boot");
  o.add<Loading>().autoLoad = true;
  h.step();
  EXPECT_FALSE(StoredData::init);
  EXPECT_EQ(GestionJeu::langue, 3);  // Spanish
  EXPECT_EQ(GestionJeu::width, 800);
  EXPECT_EQ(GestionJeu::height, 480);
  EXPECT_TRUE(eng::Device::runInBackground());
  h.runSeconds(0.34);
  EXPECT_EQ(h.world().sceneName(), "Menu");
}

TEST(LoadingBoot, TheMatchLanguageFollowsTheDeviceFrenchSpanishOrElseEnglish) {
  eng::test::Harness h{50};
  frontend_test::addFixtureScenes();
  h.load("Village");
  struct Case {
    const char* locale;
    int32_t langue;
  };
  // A region or encoding after the language makes no difference, as in fr_FR.UTF-8, and Russian
  // falls to 0 just as German does.
  for (const Case& c : {Case{"fr_FR.UTF-8", 1}, Case{"es", 3}, Case{"ru", 0}, Case{"de", 0},
                        Case{"en_GB", 0}, Case{"C", 0}}) {
    eng::Device::setLanguage(c.locale);
    // No case expects -1, so a value left by the case before cannot pass.
    GestionJeu::langue = -1;
    h.world().create("Boot").add<Loading>().autoLoad = true;
    h.step();
    EXPECT_EQ(GestionJeu::langue, c.langue) << c.locale;
  }
}

}  // namespace
