// The frame's interface steps: the rewarded-video offer and the own
// village's attack button.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace {

// The three cases differ in one condition at a time: 399 and 400 gold sit on either side of the
// limit, and the third has gold low enough but a menu open, so each blocked case has a single
// cause.
TEST(MatchFrameSteps, TheVideoOfferWaitsForLowGoldAndClosedMenus) {
  struct Case {
    const char* what;
    int32_t gold;
    bool menuOpen;
    bool shown;
  };
  for (const Case& c :
       {Case{"low gold, menus closed", 399, false, true}, Case{"enough gold", 400, false, false},
        Case{"a menu open", 100, true, false}}) {
    eng::test::Harness h{50};
    GestionJeu::ResetPartie();
    GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
    m.panelAds = &h.world().create("PanelAds");
    h.step();  // the start hides the panel and gives 450 gold
    GestionJeu::ressourceOR = c.gold;
    GestionJeu::menuOrcActif = c.menuOpen;
    // 0.01 s is less than one 20 ms frame, so the next step takes the countdown below zero and
    // that same frame must decide about the offer.
    m.waitBeforePanelAds = 0.01f;
    h.step();
    EXPECT_EQ(m.panelAds->activeSelf(), c.shown) << c.what;
    if (c.shown)
      EXPECT_NEAR(m.waitBeforePanelAds, 180, 1e-3f) << c.what;
    else
      EXPECT_LT(m.waitBeforePanelAds, 0) << c.what << ": the countdown stays negative";
    m.stopWorker();
  }
}

TEST(MatchFrameSteps, TheOwnVillagesAttackButtonNeedsAFightingUnit) {
  eng::test::Harness h{50};
  GestionJeu::ResetPartie();
  GestionJeu::nbPeonActif = 4;
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
  m.isVillage = true;
  m.UIAttackButton = &h.world().create("ButtonAttack").add<eng::Button>();
  h.step(12);
  EXPECT_FALSE(m.UIAttackButton->interactable) << "Peons do not attack";
  // One Mage is enough to turn the button on, and nothing else is changed between the two checks.
  GestionJeu::nbMageActif = 1;
  h.step(12);
  EXPECT_TRUE(m.UIAttackButton->interactable);
}

}  // namespace
