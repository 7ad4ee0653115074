// The two village scenes: the own village's panels and attack button, no end of
// match in either, and the ways between them and the menu.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace {

// An own village built in code: the manager and the panels of its screen.
class OwnVillage : public ::testing::Test {
 protected:
  // The manager already exists as a member here but starts in the first frame, so the statics and
  // its panels are set before the step that ends this method.
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 100;
    StoredData::villageName = "ENTER YOUR NAME";
    m.isVillage = true;
    m.LoadCanvas = &h.world().create("LoadCanvas");
    m.InfoAttack = &h.world().create("InfoAttack");
    m.VillageName = &h.world().create("VillageName");
    m.menuWIN = &h.world().create("MenuWIN");
    m.menuLOST = &h.world().create("MenuLOST");
    // Not assigned to the manager: it has to find this object by its name, which the test confirms
    // through UIAttackButton.
    h.world().create("ButtonAttack").add<eng::Button>();
    h.step();
  }

  // Declared before the manager, whose initialiser creates its object in this harness's world.
  eng::test::Harness h{50};
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
};

TEST_F(OwnVillage, StartsWithItsPanelsAndTheAttackButtonNeedsAFighterNotAPeonOrAKaz) {
  EXPECT_FALSE(m.InfoAttack->activeSelf());
  EXPECT_TRUE(m.VillageName->activeSelf()) << "no name chosen yet";
  m.fermerVillageName();
  EXPECT_FALSE(m.VillageName->activeSelf());
  m.menuAttack();
  EXPECT_TRUE(m.InfoAttack->activeSelf());
  m.closeMenuAttack();
  EXPECT_FALSE(m.InfoAttack->activeSelf());

  ASSERT_TRUE(m.UIAttackButton);
  // Three Peons and a Kaz are on the field and the button must still be disabled; one Spy added to
  // them is enough to enable it.
  GestionJeu::nbPeonActif = 3;
  GestionJeu::nbKazActif = 1;
  // 12 frames at 50 a second, 0.24 s, give the button time to follow the counts.
  h.step(12);
  EXPECT_FALSE(m.UIAttackButton->interactable);
  GestionJeu::nbSpyActif = 1;
  h.step(12);
  EXPECT_TRUE(m.UIAttackButton->interactable);
}

TEST(VillageStart, TheNamePanelShowsOnlyWhileNoNameIsChosen) {
  // The third name differs from the default only in case and counts as a chosen one, so the
  // comparison must stay case-sensitive.
  for (const char* name : {"ENTER YOUR NAME", "Grok", "enter your name"}) {
    eng::test::Harness h{50};
    GestionJeu::ResetPartie();
    StoredData::villageName = name;
    GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
    m.isVillage = true;
    m.VillageName = &h.world().create("VillageName");
    h.step();
    EXPECT_EQ(m.VillageName->activeSelf(), std::string(name) == "ENTER YOUR NAME") << name;
  }
}

TEST(VillageStart, PanelsTheSceneLeavesEmptyAreFoundByTheirNamesHiddenAsTheyStand) {
  eng::test::Harness h{50};
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 100;
  StoredData::villageName = "Grok";
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
  m.isVillage = true;
  eng::Object& canvas = h.world().create("Canvas");
  // This list and the array of references below go together by index; a panel added to one must be
  // added to the other at the same place.
  const char* names[] = {"MenuPause", "PanelAds",         "VillageName", "InfoAttack",
                         "MenuOrc",   "MenuConstruction", "QGCanvas"};
  // Created inactive under the canvas, so a lookup that skipped inactive objects would leave the
  // references empty.
  for (const char* name : names) h.world().create(name, &canvas).setActive(false);
  h.step();
  const eng::Ref<eng::Object>* refs[] = {&m.MenuPause,  &m.panelAds, &m.VillageName,
                                         &m.InfoAttack, &m.menuOrc,  &m.menuConstruction,
                                         &m.QGCanvas};
  for (size_t i = 0; i < std::size(names); ++i) {
    ASSERT_TRUE(*refs[i]) << names[i];
    EXPECT_EQ((*refs[i])->name(), names[i]);
  }
  // Shows that the panel found can be used: opening it activates the very object created above.
  m.menuAttack();
  EXPECT_TRUE(m.InfoAttack->activeSelf());
}

TEST(VillageEnd, NeitherVillageShowsAVictoryOrADefeatWhateverIsLeft) {
  for (bool own : {true, false}) {
    // With 0 both sides are empty; with 1 only the second side is. Together with the two kinds of
    // village this makes four matches.
    for (int32_t left : {0, 1}) {
      eng::test::Harness h{50};
      GestionJeu::ResetPartie();
      GestionJeu::niveau = own ? 100 : 101;
      GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
      m.isVillage = own;
      m.isVillageEnemy = !own;
      m.menuWIN = &h.world().create("MenuWIN");
      m.menuLOST = &h.world().create("MenuLOST");
      // The start comes before the counts are written, so they are the values the running match
      // sees.
      h.step();
      // One side or both empty.
      GestionJeu::nbPersoEquipe1 = left;
      GestionJeu::nbBatimentEquipe1 = 0;
      GestionJeu::nbPersoEquipe2 = 0;
      GestionJeu::nbBatimentEquipe2 = 0;
      // 150 frames, so that an end decided only after a delay would show as well.
      h.runSeconds(3);
      EXPECT_EQ(GestionJeu::fin, 0) << (own ? "own" : "enemy") << " village";
      EXPECT_FALSE(m.menuWIN->activeSelf());
      EXPECT_FALSE(m.menuLOST->activeSelf());
      m.stopWorker();
    }
  }
}

// Where a way out went: the scene loaded, or the one asked for when it is not there.
std::string wentTo(eng::test::Harness& h, const eng::Ref<GestionJeu>& manager) {
  // Eight frames at 50 a second are 0.16 s. The reference is emptied when a scene load destroys
  // the manager, and then the world's scene name is the answer. If the manager is still there, no
  // scene replaced it and sceneAsked holds the name it wanted.
  h.step(8);  // past the click's 0.1 s
  if (const GestionJeu* m = manager.get()) return m->sceneAsked;
  return h.world().sceneName();
}

TEST(VillageWays, TheAttackButtonGoesToTheEnemyVillageAfterItsClick) {
  eng::test::Harness h{50};
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 100;
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
  m.isVillage = true;
  m.LoadCanvas = &h.world().create("LoadCanvas");
  h.step();
  m.attackVillage();
  // The level changes at once and the load screen appears, but the scene is asked for only after
  // the click's delay.
  EXPECT_EQ(GestionJeu::niveau, 101);
  EXPECT_TRUE(m.LoadCanvas->activeSelf());
  EXPECT_TRUE(m.sceneAsked.empty()) << "the click is heard first";
  EXPECT_EQ(wentTo(h, &m), "VillageEnemy");
}

TEST(VillageWays, TheWayOutOfTheEnemyVillageLeadsHomeAndFromHomeToTheMenu) {
  struct Case {
    int32_t niveau;
    const char* scene;
  };
  // Both ways end at level 100: leaving the enemy village lowers 101 to 100, and leaving home
  // keeps it. The flags are derived from the level, so exactly one of them is set in each case.
  for (Case c : {Case{101, "Village"}, Case{100, "Menu"}}) {
    eng::test::Harness h{50};
    GestionJeu::ResetPartie();
    GestionJeu::niveau = c.niveau;
    GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
    m.isVillage = c.niveau == 100;
    m.isVillageEnemy = c.niveau == 101;
    h.step();
    m.ReturnToMenu();
    EXPECT_EQ(wentTo(h, &m), c.scene) << "from " << c.niveau;
    EXPECT_EQ(GestionJeu::niveau, 100);
  }
}

}  // namespace
