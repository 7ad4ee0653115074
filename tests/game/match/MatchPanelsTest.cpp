// The match screen's panels: the pause menu, the rewarded-video offer and the
// two bottom menus that exclude each other.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

// Projects a world point through the main camera and drops the depth, which gives the screen
// position the injected taps take. It needs a scene with a main camera loaded.
glm::vec2 screenOf(glm::vec3 world) {
  const glm::vec3 s = eng::Camera::main()->worldToScreenPoint(world);
  return {s.x, s.y};
}

// Level 1 as it ships, the tutorial at its double-tap step with a Peon on its way.
TEST(PauseMenu, StopsTheMatchsClocksAndUnitsButNotTheWorkerAndTheFirstDoubleTapAfterItIsSpent) {
  eng::screen().hasOnScreenKeyboard = true;
  eng::test::Harness h{30};
  StoredData::Init();
  StoredData::tutorial = 2;
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 1;
  h.load("Niveau1");
  h.step();
  GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->MenuPause);
  eng::Object* peon = nullptr;
  // An entry can be an empty reference, so the object is checked before its type is read. The loop
  // does not stop at the first match: with several Peons the last one in the list is used.
  for (const auto& entry : ControlObjHandler::control_handlers)
    if (eng::Object* o = entry.get();
        o && o->get<ControlObjHandler>()->typePerso == TypePerso::Peon)
      peon = o;
  ASSERT_NE(peon, nullptr);
  // The target is 30 units away along z, far enough that the Peon is still walking when the pause
  // comes a second later and has way left after it.
  peon->get<ControlObjHandler>()->allerVers(peon->transform().position() + glm::vec3(0, 0, 30));
  h.runSeconds(1);

  m->Pause();
  EXPECT_TRUE(m->MenuPause->activeSelf());
  EXPECT_EQ(h.world().time().timeScale(), 0);
  // These values are read after Pause() and before any further frame, so the checks below can ask
  // for exact equality instead of a tolerance.
  const float since = m->timeSinceBegin, wait = m->waitBeforePanelAds,
              played = StoredData::timeplayed;
  const float ralentir = GestionJeu::ralentir, dt = GestionJeu::dt;
  const glm::vec3 at = peon->transform().position();
  const double turns = GestionJeu::nbBoucleThread;
  // runSeconds() counts unscaled time, so it returns although the time scale is 0. The frames
  // still run, and whatever changes in them did not follow the pause.
  h.runSeconds(2);
  EXPECT_EQ(m->timeSinceBegin, since);
  EXPECT_EQ(m->waitBeforePanelAds, wait);
  EXPECT_EQ(StoredData::timeplayed, played);
  EXPECT_EQ(GestionJeu::ralentir, ralentir);
  EXPECT_EQ(GestionJeu::dt, dt);
  EXPECT_LT(glm::distance(peon->transform().position(), at), 1e-4f) << "the Peon stands";
  EXPECT_GT(GestionJeu::nbBoucleThread, turns) << "the worker goes on";

  m->ExitMenuPause();
  EXPECT_FALSE(m->MenuPause->activeSelf());
  EXPECT_EQ(h.world().time().timeScale(), 1);
  // Leaving the menu restores the time scale but keeps this flag set. The first double tap below
  // clears it and gives no order.
  EXPECT_TRUE(GestionJeu::menuPauseActif);
  h.runSeconds(1);
  // The pause itself must not be counted: only the second after it is added. The tolerance of 0.05
  // s covers one frame of about 33 ms.
  EXPECT_NEAR(m->timeSinceBegin, since + 1, 0.05f);
  EXPECT_GT(glm::distance(peon->transform().position(), at), 1.0f) << "the Peon walks on";

  // The selection spends the first double tap on the flag, the next one gives the order.
  {
    eng::InputInjector in{h.world()};
    const auto play = [&] {
      while (!in.idle()) h.step();
      // Twelve more frames, 0.4 s at 30 a second, run after the last injected event, so its
      // effects are in place before the checks.
      h.step(12);
    };
    // The tap aims 1.3 above the Peon's position, at its body and not at the ground it stands on,
    // so that it selects the unit.
    in.tap(screenOf(peon->transform().position() + glm::vec3(0, 1.3f, 0)));
    play();
    // Taken once, after the selection, and used for both double taps, so the flag is what differs
    // between the two attempts.
    const glm::vec2 ground = screenOf(peon->transform().position() + glm::vec3(8, 0, -4));
    in.doubleTap(ground);
    play();
    EXPECT_FALSE(GestionJeu::menuPauseActif);
    EXPECT_EQ(StoredData::tutorial, 2) << "no order from the first double tap";
    in.doubleTap(ground);
    play();
    // The tutorial step going from 2 to 3 is the sign that the order was given.
    EXPECT_EQ(StoredData::tutorial, 3);
  }
}

// A manager alone in a world with the panels it drives.
class MatchPanels : public ::testing::Test {
 protected:
  // The panels are assigned before the first step because the manager's start runs in it and sets
  // their state. What the tests rely on afterwards, such as the unit limit, is set after that step
  // so the start cannot overwrite it.
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 4;
    m.panelAds = &h.world().create("PanelAds");
    m.menuOrc = &h.world().create("MenuOrc");
    m.menuConstruction = &h.world().create("MenuConstruction");
    m.BatimentCanvas = &h.world().create("InfoBatiment");
    m.QGCanvas = &h.world().create("InfoQG");
    h.step();
    m.stopWorker();
    m.endsByCounts = false;  // an empty world would be won at once
    GestionJeu::nbPersoMaxi = 20;
  }
  bool offered() const { return m.panelAds->activeSelf(); }

  eng::test::Harness h{50};  // 20 ms frames
  // Declared after h because members are initialised in that order and the manager is created in
  // h's world.
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
};

TEST_F(MatchPanels, WithFourHundredGoldOrMoreTheOfferNeverComes) {
  GestionJeu::ressourceOR = 400;
  m.waitBeforePanelAds = 1;
  // 400 s is longer than two full waits of 180 s, so an offer that only came one countdown late
  // would be noticed too.
  h.runSeconds(400);
  EXPECT_FALSE(offered());
  EXPECT_LT(m.waitBeforePanelAds, 0) << "it keeps waiting for the gold to fall";
  GestionJeu::ressourceOR = 399;
  h.step();
  EXPECT_TRUE(offered()) << "the first frame the gold is low";
}

TEST_F(MatchPanels, ARunOutOfferComesAtTheFirstFrameWithBothMenusClosedAndNothingPlaced) {
  GestionJeu::ressourceOR = 100;
  eng::Object& ghost = h.world().create("Buildable");
  m.buildable = &ghost;
  m.inverserMenuOrc();
  // The countdown runs out within the first second below. From then on only the open menus and the
  // active ghost hold the offer back, and they are removed one by one.
  m.waitBeforePanelAds = 0.1f;
  h.runSeconds(1);
  EXPECT_FALSE(offered()) << "the training menu is open";
  m.inverserMenuConstruction();  // closes the training menu, opens the construction one
  h.runSeconds(1);
  EXPECT_FALSE(offered()) << "the construction menu is open";
  m.inverserMenuConstruction();
  EXPECT_FALSE(GestionJeu::menuOrcActif || GestionJeu::menuConstructionActif);
  h.step();
  EXPECT_FALSE(offered()) << "a building is being placed";
  ghost.setActive(false);
  h.step();
  EXPECT_TRUE(offered());
  // Showing the offer starts the next wait of 180 s.
  EXPECT_NEAR(m.waitBeforePanelAds, 180, 1e-3f);
}

TEST_F(MatchPanels, AnOrderTwoSecondsBeforeTheOfferPutsItFiveSecondsAfterTheOrder) {
  for (bool building : {false, true}) {
    // The order finds 2 s left and raises the wait to 5. After 4.9 s about 0.1 s remains and
    // nothing shows; 0.2 s later the countdown is below zero and the offer comes.
    m.waitBeforePanelAds = 2;
    // 570 must pay for the Hute and still end below 400, so the case holds only while its price is
    // above 170 and at most 570.
    GestionJeu::ressourceOR = building ? 570 : 399;  // the order leaves less than 400
    GestionJeu::ressourceBOIS = 500;
    GestionJeu::BuildBat = 0;
    if (building) {
      m.inverserMenuConstruction();  // ordered from the open menu, which the order closes
      m.construireHute();
      ASSERT_EQ(GestionJeu::BuildBat, 1);
      GestionJeu::BuildBat = 0;  // placed at once; no ghost in this world
    } else {
      m.ajouterEntraintementPeon();
    }
    ASSERT_LT(GestionJeu::ressourceOR, 400);
    EXPECT_EQ(m.waitBeforePanelAds, 5);
    h.runSeconds(4.9);
    EXPECT_FALSE(offered()) << (building ? "Hute" : "Peon");
    h.runSeconds(0.2);
    EXPECT_TRUE(offered()) << (building ? "Hute" : "Peon");
    // Hides the offer again so that the second pass starts without one.
    m.BtnClosePanelAds(false);
    EXPECT_FALSE(offered());
  }
}

// The blocks build on each other: each starts with the menu the previous one left open, which is
// how the closing of the other menu gets tested. Before each switch the offer is put back on
// screen, so the check after it cannot pass on an offer that was already hidden.
TEST_F(MatchPanels, EachBottomMenuClosesTheOtherAndThePanelsAndHidesTheOffer) {
  m.BtnClosePanelAds(true);
  // The flag and the canvas are set by hand as a pair, and opening the menu must clear both.
  GestionJeu::AfficherInfoBatiment = true;
  m.BatimentCanvas->setActive(true);
  m.inverserMenuOrc();
  EXPECT_TRUE(GestionJeu::menuOrcActif && m.menuOrc->activeSelf());
  EXPECT_FALSE(GestionJeu::AfficherInfoBatiment || m.BatimentCanvas->activeSelf());
  EXPECT_FALSE(offered());

  m.BtnClosePanelAds(true);
  m.QGCanvas->setActive(true);
  m.inverserMenuConstruction();
  EXPECT_TRUE(GestionJeu::menuConstructionActif && m.menuConstruction->activeSelf());
  EXPECT_FALSE(GestionJeu::menuOrcActif || m.menuOrc->activeSelf());
  EXPECT_FALSE(m.QGCanvas->activeSelf());
  EXPECT_FALSE(offered());

  m.BtnClosePanelAds(true);
  m.inverserMenuOrc();
  EXPECT_TRUE(GestionJeu::menuOrcActif);
  EXPECT_FALSE(GestionJeu::menuConstructionActif || m.menuConstruction->activeSelf());
  EXPECT_FALSE(offered());
  m.BtnClosePanelAds(true);
  m.inverserMenuOrc();  // closing hides it too
  EXPECT_FALSE(GestionJeu::menuOrcActif || m.menuOrc->activeSelf());
  EXPECT_FALSE(offered());
}

TEST_F(MatchPanels, TakingTheVideoIsLoggedAndHidesTheOffer) {
  m.BtnClosePanelAds(true);
  eng::LogCapture log;
  m.showVideo();
  EXPECT_TRUE(log.contains("showVideo"));
  EXPECT_FALSE(offered());
}

}  // namespace
