// The enemy's attack timer: team 2 only defends until its level's time has
// come, then every enemy unit that is not a pure defender goes on the attack.
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"

namespace {

// Seconds of match time after which the enemy of a level attacks.
float attackTime(int32_t level) {
  switch (level) {
    case 1:
    case 2:
      return 500;
    case 3:
      return 600;
    case 4:
      return 700;
    case 5:
      return 800;
    default:  // the later levels and both villages
      return 1000;
  }
}

constexpr float kEnemyVillageAttackTime = 120;
// On level 1 the attack comes once the tutorial has the player order a Hute.
constexpr int32_t kTutorialAttackStep = 10;

}  // namespace

void GestionJeu::checkIfTimeToAttack() {
  if (timeSinceBegin > attackTime(niveau)) lancerAttaque = true;
  if (niveau == 1 && StoredData::tutorial >= kTutorialAttackStep) lancerAttaque = true;
  if (isVillageEnemyStatic && timeSinceBegin > kEnemyVillageAttackTime) lancerAttaque = true;
}
