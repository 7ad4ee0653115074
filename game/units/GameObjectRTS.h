#pragma once
// The target record every unit and building owns: the current target, a
// second attacker kept for later, and what the target is.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

struct GameObjectRTS {
  eng::Ref<eng::Object> gameObjectRTS;   // the current target; empty when none
  eng::Ref<eng::Object> gameObjectRTS2;  // a second attacker, remembered
  int32_t type = 0;    // 0 a unit, the building's typeObjet, 1 a tower that registered itself
  int32_t taille = 0;  // size factor for the melee reach: 0 a unit, tailleObjet of a building
};
