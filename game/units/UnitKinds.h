#pragma once
// What differs by unit kind in the code (everything else is in the templates).
#include <cstdint>

#include "game/units/TypePerso.h"

// Score a player's unit of this kind is worth while it lives; 0 for the
// untrained kinds.
int32_t scoreValue(TypePerso kind);
// The match's live counter of this kind (nbPeonActif ...), or nullptr for the
// untrained kinds.
int32_t* activeCounter(TypePerso kind);
// The clip played while fighting; nullptr for the kinds without animation.
const char* attackClip(TypePerso kind);
