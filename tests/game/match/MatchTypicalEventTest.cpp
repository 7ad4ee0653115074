// The whole typical event: a player's Archer kills the enemy's last Warrior;
// the victory is found within a second, shown within a further 0.2 s, and
// the next level is unlocked once.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/match/GestionEtoiles.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

TEST(MatchTypicalEvent, TheArchersKillOfTheLastEnemyWinsTheMatchAndUnlocksTheNextLevel) {
  GestionJeu::ResetPartie();
  // The level played equals the highest one unlocked, so winning it must raise maxLevel from 4 to
  // 5.
  GestionJeu::niveau = 4;
  StoredData::maxLevel = 4;
  eng::test::Harness h;
  h.load("MatchLastEnemy");
  GestionJeu* manager = h.component<GestionJeu>("GestionJeu");
  ControlObjHandler* warrior = h.component<ControlObjHandler>("Warrior");
  ASSERT_TRUE(manager && warrior && manager->menuWIN);
  h.step(10);
  ASSERT_EQ(GestionJeu::nbPersoEquipe2, 1);
  ASSERT_EQ(GestionJeu::nbPersoEquipe1, 1);
  warrior->allerVers({0, 0, 16});  // into the Archer's reach

  // -1 means not seen yet. Each time is taken once, at the end of the first frame that shows the
  // change.
  double killedAt = -1, wonAt = -1, shownAt = -1;
  // At most 3000 frames, 50 s at 60 a second, so a fight that never ends fails the test instead of
  // hanging it.
  for (int frame = 0; frame < 60 * 50 && shownAt < 0; ++frame) {
    h.step();
    const double now = h.world().time().time();
    if (killedAt < 0 && GestionJeu::nbPersoEquipe2 == 0) killedAt = now;
    if (wonAt < 0 && GestionJeu::fin == 1) wonAt = now;
    if (shownAt < 0 && GestionJeu::fin == 99) shownAt = now;
    ASSERT_FALSE(killedAt < 0 && GestionJeu::fin != 0) << "the match ended before the kill";
  }
  ASSERT_GE(killedAt, 0) << "the Warrior still stands";
  ASSERT_GE(wonAt, 0);
  // The times are read once per frame, so the limits allow a frame on top of the second, and two
  // on top of the 0.2 s.
  EXPECT_LE(wonAt - killedAt, 1.0 + h.frameTime());
  EXPECT_LE(shownAt - wonAt, 0.2 + 2 * h.frameTime());
  EXPECT_TRUE(manager->menuWIN->activeSelf());
  EXPECT_FALSE(manager->menuLOST->activeSelf());
  EXPECT_EQ(GestionJeu::unitsKilled, 1);

  h.step();
  EXPECT_EQ(StoredData::maxLevel, 5);
  // Put back to 4 so that a second unlock would show as 5 during the next 60 frames.
  StoredData::maxLevel = 4;
  h.step(60);
  EXPECT_EQ(StoredData::maxLevel, 4) << "raised once per scene";
  EXPECT_EQ(GestionJeu::fin, 99) << "no further end test fires";
}

}  // namespace
