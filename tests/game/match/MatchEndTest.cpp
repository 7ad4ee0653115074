// The end of a match: victory and defeat at the one-second step, the menus at
// the next 0.2-second step, the unlock of the next level, and the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionEtoiles.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

// Takes a manager from a running match to its end by writing the static unit and building counts,
// stepping frames and reading back fin and the menus. The one-second step turns the counts into
// fin, and the short step then turns fin into an open menu, so a test has to run long enough for
// both. The fixture lets the manager start and stops its worker before a test writes any counts.
// The tests outside the fixture build their own harness and set the static fields they depend on,
// as these outlive a world.
class MatchEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 4;
    manager_.menuWIN = &h_.world().create("MenuWin");
    manager_.menuLOST = &h_.world().create("MenuLost");
    h_.step();
    manager_.stopWorker();
  }

  eng::test::Harness h_{50};  // 20 ms frames
  GestionJeu& manager_ = h_.world().create("GestionJeu").add<GestionJeu>();
};

TEST_F(MatchEnd, TheSecondStepDecidesAndVictoryComesFirst) {
  struct Case {
    const char* what;
    int32_t buildings1, units1, buildings2, units2;
    int32_t fin;
  };
  // A side is out only when its buildings and its units are both zero, which the last two rows
  // check from either direction. The first row meets both end conditions, and its 99 shows that
  // victory is tested before defeat.
  const Case cases[] = {
      {"both sides emptied within the same second", 0, 0, 0, 0, 99},
      {"the enemy emptied", 2, 3, 0, 0, 99},
      {"the player emptied", 0, 0, 1, 0, 98},
      {"one building and no unit", 1, 0, 0, 1, 0},
      {"no building and one unit", 0, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    // The result and the open menus would carry over from the previous row, so each row starts
    // from an undecided match.
    GestionJeu::fin = 0;
    manager_.menuWIN->setActive(false);
    manager_.menuLOST->setActive(false);
    GestionJeu::nbBatimentEquipe1 = c.buildings1;
    GestionJeu::nbPersoEquipe1 = c.units1;
    GestionJeu::nbBatimentEquipe2 = c.buildings2;
    GestionJeu::nbPersoEquipe2 = c.units2;
    h_.step(60);  // a second and a 0.2-second step after it, at least
    EXPECT_EQ(GestionJeu::fin, c.fin) << c.what;
    EXPECT_EQ(manager_.menuWIN->activeSelf(), c.fin == 99) << c.what;
    EXPECT_EQ(manager_.menuLOST->activeSelf(), c.fin == 98) << c.what;
  }
}

TEST_F(MatchEnd, TheEndMenuClosesTheVideoOfferAndNoOfferComesAfterIt) {
  manager_.panelAds = &h_.world().create("PanelAds");
  manager_.panelAds->setActive(true);  // the offer is open when the match is decided
  GestionJeu::nbBatimentEquipe1 = 1;
  // With both enemy counts at zero, the one-second step inside the next 60 frames (1.2 s) decides
  // a victory.
  GestionJeu::nbPersoEquipe2 = GestionJeu::nbBatimentEquipe2 = 0;
  GestionJeu::ressourceOR = 0;
  h_.step(60);
  ASSERT_EQ(GestionJeu::fin, 99);
  EXPECT_FALSE(manager_.panelAds->activeSelf());
  manager_.waitBeforePanelAds = -1;  // its countdown runs out under the end menu
  h_.step(10);
  EXPECT_FALSE(manager_.panelAds->activeSelf());
}

TEST_F(MatchEnd, AVillageNeverEndsByTheCounts) {
  manager_.isVillageEnemy = true;
  GestionJeu::nbPersoEquipe1 = 1;
  // 120 frames are 2.4 s, so the one-second step comes round at least twice without setting fin.
  h_.step(120);
  EXPECT_EQ(GestionJeu::fin, 0);
}

TEST_F(MatchEnd, TheCloseButtonsHideTheirMenuAndClick) {
  manager_.menuWIN->setActive(true);
  manager_.menuLOST->setActive(true);
  SoundManager::askClic2 = false;
  // The handlers are called by name through the type registry, so renaming or unregistering one
  // fails here even if the method itself still works.
  const eng::TypeInfo& close = eng::TypeRegistry::instance().of<GestionJeu>();
  ASSERT_TRUE(close.invoke(manager_, "FermerWIN"));
  EXPECT_FALSE(manager_.menuWIN->activeSelf());
  EXPECT_TRUE(SoundManager::askClic2);
  ASSERT_TRUE(close.invoke(manager_, "FermerLOST"));
  EXPECT_FALSE(manager_.menuLOST->activeSelf());
}

TEST_F(MatchEnd, TheBuildingPanelClosesWhenItsBuildingNoLongerStands) {
  eng::Object& panel = h_.world().create("InfoBatiment");
  eng::Object& title = h_.world().create("Title");
  manager_.BatimentCanvas = &panel;
  manager_.QGCanvas = &h_.world().create("InfoQG");
  manager_.batiment_name = &title.add<eng::Text>();
  panel.setActive(false);
  manager_.QGCanvas->setActive(false);
  // One unit on each side keeps the match undecided, so that no end menu interferes with the
  // panel.
  GestionJeu::nbPersoEquipe1 = GestionJeu::nbPersoEquipe2 = 1;

  eng::Object& tower = h_.world().create("Tower");
  tower.add<ControlBatimentHandler>().typeObjet = 3;
  GestionJeu::AfficherInfoBatiment = true;
  GestionJeu::BatimentActif = &tower;
  // Twelve frames are 0.24 s, enough for one short step, which is where the panel follows the flag
  // and the active building.
  h_.step(12);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(manager_.batiment_name->text, "TOWER");

  // The flag is still raised and only the building is gone, so the short step itself has to notice
  // this, lower the flag and hide the panel.
  h_.world().destroy(tower);
  h_.step(12);
  EXPECT_FALSE(GestionJeu::AfficherInfoBatiment);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(MatchEnd, ThePanelsCloseButtonHidesThePanelAtTheNextShortStep) {
  eng::Object& panel = h_.world().create("InfoBatiment");
  manager_.BatimentCanvas = &panel;
  manager_.batiment_name = &h_.world().create("Title").add<eng::Text>();
  panel.setActive(false);
  GestionJeu::nbPersoEquipe1 = GestionJeu::nbPersoEquipe2 = 1;
  eng::Object& hut = h_.world().create("Hut");
  hut.add<ControlBatimentHandler>().typeObjet = 1;
  GestionJeu::AfficherInfoBatiment = true;
  GestionJeu::BatimentActif = &hut;
  h_.step(12);
  ASSERT_TRUE(panel.activeSelf());

  SoundManager::askClic2 = false;
  // The call lowers the flag and asks for the click at once, while the panel stays as it is until
  // the short step reads the flag.
  manager_.FermerInfoBatiment();
  EXPECT_FALSE(GestionJeu::AfficherInfoBatiment);
  EXPECT_TRUE(SoundManager::askClic2);
  h_.step(12);
  EXPECT_FALSE(panel.activeSelf());
}

TEST(ControlGroups, CountOnlyLiveUnits) {
  eng::test::Harness h;
  eng::Object& gone = h.world().create("Gone");
  // The group keeps its entry for a destroyed object, so counting has to skip dead references as
  // well as null ones.
  std::vector<eng::Ref<eng::Object>> group{&h.world().create("Alive"), &gone, nullptr};
  h.world().destroy(gone);
  h.step();
  eng::Object& dead = h.world().create("Dead");
  dead.add<ControlObjHandler>().vie = 0;
  eng::Object& wounded = h.world().create("Wounded");
  wounded.add<ControlObjHandler>().vie = 1;
  group.emplace_back(&dead);
  group.emplace_back(&wounded);
  // The two are Alive, which has no handler and still counts, and Wounded with vie 1. The
  // destroyed object, the null entry and the one with vie 0 are left out.
  EXPECT_EQ(GestionJeu::countLiveUnits(group), 2);
}

TEST_F(MatchEnd, EscapeLeavesTheMatchAndPSavesAScreenshot) {
  // Requests are kept outside the world, so taking them here drops any left by an earlier test and
  // the count below is this test's own.
  eng::Graphics::takeScreenshotRequests();
  eng::InputInjector in(h_.world());
  in.keyPress(eng::KeyCode::P);
  h_.step(3);
  const std::vector<std::string> shots = eng::Graphics::takeScreenshotRequests();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(shots[0].ends_with(".png"));
  EXPECT_EQ(std::filesystem::path(shots[0]).parent_path(), h_.dataDir())
      << "in the player's data folder, never the working one";
  // Three digits and the four characters of ".png" make seven, and the folder in front only adds
  // to that.
  EXPECT_GE(shots[0].size(), 7u) << "hour, minute and second, one digit each at least";

  in.keyPress(eng::KeyCode::Escape).wait(2).keyPress(eng::KeyCode::Escape);
  h_.step(20);
  // Once the scene has changed, manager_ may refer to a destroyed object, so only static and world
  // state is read from here on.
  EXPECT_FALSE(GestionJeu::actif);
  // The menu has replaced the match, its manager included.
  EXPECT_EQ(h_.world().sceneName(), "Menu");
}

TEST(Screenshot, TheNameIsTheHourMinuteAndSecondUnpadded) {
  EXPECT_EQ(GestionJeu::screenshotName(9, 5, 7), "957.png");
  EXPECT_EQ(GestionJeu::screenshotName(23, 59, 0), "23590.png");
}

TEST(NextLevel, GestionEtoilesRaisesMaxLevelOncePerScene) {
  struct Case {
    int32_t niveau, maxLevel, expected;
  };
  // Winning level 4 with 4 as the highest raises it to 5, while winning level 2 with 5 already
  // reached leaves it at 5.
  for (Case c : {Case{4, 4, 5}, Case{2, 5, 5}}) {
    eng::test::Harness h;
    GestionEtoiles& stars = h.world().create("Etoiles").add<GestionEtoiles>();
    GestionJeu::niveau = c.niveau;
    StoredData::maxLevel = c.maxLevel;
    GestionJeu::fin = 0;
    h.step(3);
    EXPECT_EQ(StoredData::maxLevel, c.maxLevel) << "not before the victory is shown";
    GestionJeu::fin = 99;
    h.step();
    EXPECT_EQ(StoredData::maxLevel, c.expected);
    // Putting the old value back makes the first case eligible again, so a second run would raise
    // 4 to 5 once more and be caught.
    StoredData::maxLevel = c.maxLevel;
    h.step(3);
    EXPECT_EQ(StoredData::maxLevel, c.maxLevel) << "once per scene";
    EXPECT_EQ(stars.ok, c.expected != c.maxLevel);
  }
}

TEST(ReturnToMenu, GoesToTheOwnVillageFromAnEnemyOneElseToTheMenuAlsoAfterAPause) {
  struct Case {
    int32_t niveau;
    const char* scene;
    int32_t niveauAfter;
  };
  // Only level 101 leads to the village, and it also sets the level to 100. Levels 5 and 100 lead
  // to the menu and keep their value.
  for (Case c : {Case{101, "Village", 100}, Case{5, "Menu", 5}, Case{100, "Menu", 100}}) {
    eng::test::Harness h{50};
    GestionJeu::ResetPartie();
    GestionJeu::niveau = c.niveau;
    GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
    m.LoadCanvas = &h.world().create("LoadCanvas");
    h.step();
    ASSERT_TRUE(m.threadActif);
    // ReturnToMenu has to bring the scale back to 1 itself, or a delay counted in scaled time
    // would never run out.
    h.world().time().setTimeScale(0);  // paused
    eng::LogCapture log;
    m.ReturnToMenu();
    EXPECT_FALSE(m.threadActif);
    EXPECT_FALSE(GestionJeu::actif);
    EXPECT_EQ(h.world().time().timeScale(), 1);
    EXPECT_TRUE(m.sceneAsked.empty()) << "the click is heard first";
    // Loading a scene can destroy the manager and leave m dangling. The reference tests false in
    // that case, so it is checked before m is used again.
    const eng::Ref<GestionJeu> manager = &m;
    h.step(7);  // 0.14 s
    EXPECT_EQ(GestionJeu::niveau, c.niveauAfter);
    if (!manager) {  // the scene exists and has replaced this one
      EXPECT_EQ(h.world().sceneName(), c.scene) << "from level " << c.niveau;
      continue;
    }
    // The manager is still alive here, so the scene was not loaded: the request stays readable for
    // this frame, and the next one logs the missing scene.
    EXPECT_EQ(m.sceneAsked, c.scene) << "from level " << c.niveau;
    h.step();
    EXPECT_TRUE(log.contains(std::string("no scene \"") + c.scene + "\""));
    EXPECT_FALSE(m.LoadCanvas->activeSelf()) << "no loading screen left over a missing scene";
  }
}

}  // namespace
