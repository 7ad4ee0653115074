/*
 * Answers what depends on a unit's kind by plain lookup: its score, its live counter and its
 * fighting clip. No state is kept here: the counters belong to MatchState, and the pointer handed
 * out lets the caller change them in place. Kinds outside the trained nine score 0 and get
 * nullptr, so test the counter pointer before using it.
 */
#include "game/units/UnitKinds.h"

#include "game/match/MatchState.h"

int32_t scoreValue(TypePerso kind) {
  switch (kind) {
    case TypePerso::Peon:
      return 100;
    case TypePerso::Warrior:
      return 200;
    case TypePerso::Archer:
      return 160;
    case TypePerso::Brut:
      return 300;
    case TypePerso::Gort:
      return 400;
    case TypePerso::Tank:
      return 500;
    case TypePerso::Spy:
      return 225;
    case TypePerso::Mage:
      return 500;
    case TypePerso::Kaz:
      return 200;
    default:
      return 0;
  }
}

int32_t* activeCounter(TypePerso kind) {
  switch (kind) {
    case TypePerso::Peon:
      return &MatchState::nbPeonActif;
    case TypePerso::Warrior:
      return &MatchState::nbWarriorActif;
    case TypePerso::Archer:
      return &MatchState::nbArcherActif;
    case TypePerso::Brut:
      return &MatchState::nbBrutActif;
    case TypePerso::Gort:
      return &MatchState::nbGortActif;
    case TypePerso::Tank:
      return &MatchState::nbTankActif;
    case TypePerso::Spy:
      return &MatchState::nbSpyActif;
    case TypePerso::Mage:
      return &MatchState::nbMageActif;
    case TypePerso::Kaz:
      return &MatchState::nbKazActif;
    default:
      return nullptr;
  }
}

const char* attackClip(TypePerso kind) {
  // Has to come first: TankVehicule and Helicoptere would otherwise fall through to "Attack".
  if (isWithoutAnimation(kind)) return nullptr;
  if (kind == TypePerso::Mage) return "Spellcast";
  if (kind == TypePerso::Archer) return "Shoot";
  return "Attack";
}
