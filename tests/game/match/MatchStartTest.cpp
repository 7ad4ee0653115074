// The manager's start: the scene's objects by name, the starting values, and
// the reset that puts the match state back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/audio/GestionMusique.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

TEST(MatchStart, FindsItsObjectsByNameAndSetsTheStartingValues) {
  GestionJeu::ResetPartie();
  // Amounts that differ from the starting ones, so the 450 and 50 below can only come from the
  // start.
  GestionJeu::ressourceOR = 7;
  GestionJeu::ressourceBOIS = 7;
  GestionJeu::niveau = 3;
  eng::test::Harness h;
  // Capturing begins before the scene loads because the messages about missing objects come during
  // the load and the first step.
  eng::LogCapture log;
  h.load("MatchStart");
  h.step();
  GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_TRUE(m);

  EXPECT_EQ(GestionJeu::ressourceOR, 450);
  EXPECT_EQ(GestionJeu::ressourceBOIS, 50);
  EXPECT_EQ(GestionJeu::ressourceFER, 0);
  EXPECT_EQ(GestionJeu::ressourcePIERRE, 0);
  EXPECT_EQ(GestionJeu::nbHute, 1);
  EXPECT_EQ(GestionJeu::fin, 0);
  EXPECT_TRUE(GestionJeu::actif);
  EXPECT_EQ(GestionJeu::Canvas3D.get(), h.find("Canvas3D"));

  ASSERT_TRUE(m->LoadCanvas);
  EXPECT_EQ(m->LoadCanvas->name(), "LoadCanvas");
  EXPECT_EQ(m->QG.get(), h.find("BAT-CAMP"));
  EXPECT_TRUE(m->myCamera);
  EXPECT_TRUE(m->textCanvas && m->textFin && m->doigtMenuOrc && m->doigtMenuBatiment &&
              m->doigtPeon && m->BoutonConstructionTutorial && m->btnConfirm && m->buildable &&
              m->BatimentCanvas);
  // A name the scene lacks leaves its reference empty, and the start still goes on to set
  // everything checked below.
  EXPECT_FALSE(m->doigtHute) << "not in this scene";
  for (auto* grp : {&m->txtGrp1, &m->txtGrp2, &m->txtGrp3}) {
    ASSERT_TRUE(*grp);
    EXPECT_EQ((*grp)->text, "-");
  }
  ASSERT_TRUE(m->instruction && m->finPartie);
  EXPECT_EQ(m->finPartie->object().name(), "Fin");
  EXPECT_EQ(GestionJeu::listArbres.size(), 2u);
  EXPECT_EQ(GestionJeu::posXPersoInit, 70) << "truncated toward zero";
  EXPECT_EQ(GestionJeu::posZPersoInit, -40);
  EXPECT_EQ(GestionJeu::posXPerso, 70);
  EXPECT_EQ(GestionJeu::posZPerso, -40);
  EXPECT_EQ(GestionMusique::askMusique, 2);
  EXPECT_EQ(eng::Device::targetFrameRate(), 60) << "the match's pace is capped at 60";
  EXPECT_TRUE(eng::Device::keepAwake());
  EXPECT_TRUE(m->threadActif);

  // Shown or hidden as the start leaves them.
  for (auto* hidden : {&m->LoadCanvas, &m->btnConfirm, &m->buildable, &m->textFin, &m->menuWIN,
                       &m->menuLOST, &m->panelAds, &m->BatimentCanvas, &m->QGCanvas}) {
    // The reference is asserted first: an empty one would otherwise be dereferenced on the next
    // line.
    ASSERT_TRUE(*hidden);
    EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
  }
  ASSERT_TRUE(m->fogwar);
  EXPECT_TRUE(m->fogwar->activeSelf());

  const auto lines = log.lines();
  // The name is searched with its quotes, so a longer name that contains it does not count.
  // Exactly one line means the lookup is not repeated or reported again.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("\"DoigtHute\"") != l.npos; }),
            1)
      << "a missing object is told once";
  m->stopWorker();
}

TEST(MatchStart, TheFirstLevelStartsWithThreeHutsAndTheSecondWithATower) {
  struct Case {
    int32_t niveau, nbHute, nbTower;
  };
  // Level 1 gets the extra huts and level 2 the tower. Level 7 stands for a level with neither and
  // keeps the single hut.
  for (Case c : {Case{1, 3, 0}, Case{2, 1, 1}, Case{7, 1, 0}}) {
    GestionJeu::ResetPartie();
    // The level must be set after the reset and before the step, since the start reads it to
    // choose the buildings.
    GestionJeu::niveau = c.niveau;
    eng::test::Harness h;
    h.load("MatchStart");
    h.step();
    EXPECT_EQ(GestionJeu::nbHute, c.nbHute) << "level " << c.niveau;
    EXPECT_EQ(GestionJeu::nbTower, c.nbTower) << "level " << c.niveau;
  }
}

TEST(MatchReset, EmptiesTheUnitHandlerList) {
  eng::test::Harness h;
  eng::Object& unit = h.world().create("Unit");
  // One entry refers to a live unit and one to nothing; the reset has to drop both kinds.
  ControlObjHandler::control_handlers.emplace_back(&unit);
  ControlObjHandler::control_handlers.emplace_back(nullptr);
  GestionJeu::ResetPartie();
  EXPECT_TRUE(ControlObjHandler::control_handlers.empty());
}

}  // namespace

namespace {

TEST(MatchStart, ALevelSceneIsKnownByItsName) {
  struct Case {
    const char* scene;
    int32_t level;
  };
  // Only "Niveau" followed by exactly 1 to 15 counts. A number out of range, a leading zero, a
  // missing number or a trailing letter gives 0, the answer for a scene that is no level.
  for (Case c : {Case{"Niveau1", 1}, Case{"Niveau3", 3}, Case{"Niveau15", 15}, Case{"Niveau16", 0},
                 Case{"Niveau0", 0}, Case{"Niveau03", 0}, Case{"Niveau", 0}, Case{"Niveau3b", 0},
                 Case{"Village", 0}, Case{"MatchStart", 0}})
    EXPECT_EQ(GestionJeu::levelOfScene(c.scene), c.level) << c.scene;
}

}  // namespace

namespace {

TEST(MatchStart, TheVillagesResetTheMatchAtStart) {
  struct Case {
    bool own;
    std::string storedName;
    bool panelShown;  // the enemy village leaves the panel as it is
  };
  for (const Case& c : {Case{true, "ENTER YOUR NAME", true}, Case{true, "Grok", false},
                        Case{false, "ENTER YOUR NAME", true}}) {
    eng::test::Harness h;
    StoredData::villageName = c.storedName;
    // Both values differ from what a reset leaves, 0 and 8, so the checks show that the start of
    // either village ran one.
    GestionJeu::unitsKilled = 5;
    GestionJeu::nbHuteMaxi = 2;
    GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
    m.isVillage = c.own;
    // Exactly one of the two flags is set in each case, and the start copies them to the static
    // ones checked below.
    m.isVillageEnemy = !c.own;
    m.VillageName = &h.world().create("VillageName");
    m.InfoAttack = &h.world().create("InfoAttack");
    h.step();
    EXPECT_EQ(GestionJeu::unitsKilled, 0) << "reset at start";
    EXPECT_EQ(GestionJeu::nbHuteMaxi, 8);
    EXPECT_EQ(GestionJeu::isVillageStatic, c.own);
    EXPECT_EQ(GestionJeu::isVillageEnemyStatic, !c.own);
    // The name panel is hidden only in the own village, and only once a name other than the
    // default is stored.
    EXPECT_EQ(m.VillageName->activeSelf(), c.panelShown) << "own " << c.own << ", " << c.storedName;
    EXPECT_EQ(m.InfoAttack->activeSelf(), !c.own);
    // The flag is set for the own village too, although no worker thread is started there, so it
    // does not prove that one runs.
    EXPECT_TRUE(m.threadActif);
    m.stopWorker();
  }
}

TEST(MatchStart, TheDebugSettingGivesHalfAMillionGoldAndWoodAndTenfoldTraining) {
  eng::test::Harness h;
  // Set before the first step because the start reads it when it hands out the resources.
  StoredData::debug = true;
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
  m.isVillage = true;  // the reset's smaller debug amounts are overwritten by the start
  h.step();
  EXPECT_EQ(GestionJeu::ressourceOR, 500000);
  EXPECT_EQ(GestionJeu::ressourceBOIS, 500000);
  EXPECT_EQ(m.accelerer, 10);
  // The setting is static and would reach the tests that run later. The checks above are EXPECT
  // and not ASSERT, so this line runs even when one fails.
  StoredData::debug = false;
}

}  // namespace
