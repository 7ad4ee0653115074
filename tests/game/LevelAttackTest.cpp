// On a campaign map with an idle player, the enemy waits for its level's time
// and then marches across the map into the player's camp.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

TEST(LevelAttack, TheEnemyAttacksAtItsLevelsTimeAndReachesTheCamp) {
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;  // the order comes after 500 s
  StoredData::tutorial = 100;
  Harness h(10);  // a long match: ten frames a second is enough
  h.load("Niveau2");

  h.runSeconds(498);
  EXPECT_FALSE(GestionJeu::lancerAttaque);
  EXPECT_EQ(GestionJeu::unitsLost, 0) << "the enemy only defends until the order";
  h.runSeconds(4);
  EXPECT_TRUE(GestionJeu::lancerAttaque);

  // The camps are some 400 units apart: a Warrior walks that in about 90 s.
  for (int s = 0; s < 300 && GestionJeu::unitsLost == 0; ++s) h.runSeconds(1);
  EXPECT_GT(GestionJeu::unitsLost, 0) << "nobody reached the camp";
}

}  // namespace
}  // namespace eng::test
