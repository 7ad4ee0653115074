#pragma once
// The unit kinds and the modes of a unit's behaviour. Templates name them by
// value or by name.
#include <cstdint>

enum class TypePerso : int32_t {
  Peon = 0,
  Warrior = 1,
  Archer = 2,
  Brut = 3,
  Gort = 4,
  Tank = 5,
  Spy = 6,
  Mage = 7,
  Kaz = 8,
  uniteVolante = 9,   // flies: no navigation agent
  TankVehicule = 10,  // no animation
  Helicoptere = 11,   // flies, no animation
};

enum class Mode : int32_t {
  Idle = 0,
  PathFinding = 1,  // the modes 1-4, 6, 8 and 9 are never entered
  Follow = 2,
  MoveToPerso = 3,
  Defense = 4,
  Attack = 5,
  Return = 6,
  MoveToPosition = 7,
  MoveToPositionToAttack = 8,
  FollowInit = 9,
  MoveToRessource = 10,
  WaitDevansMine = 11,
  MoveToSiege = 12,
  Block = 20,  // held still for about a second
};

// Flying kinds have no navigation agent; every agent call skips them.
inline bool isFlying(TypePerso t) {
  return t == TypePerso::uniteVolante || t == TypePerso::Helicoptere;
}
// Kinds drawn without any animation.
inline bool isWithoutAnimation(TypePerso t) {
  return t == TypePerso::TankVehicule || t == TypePerso::Helicoptere;
}
// The nine kinds the player trains (they count in the score and the counters).
inline bool isTrainedKind(TypePerso t) {
  return static_cast<int32_t>(t) >= 0 && static_cast<int32_t>(t) <= 8;
}
