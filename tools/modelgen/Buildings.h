#pragma once
// The orcs' buildings, each one node named after it, standing on y = 0 with
// the entrance toward +z. Foundations reach half a unit below the ground, so
// they stay planted on a slope.
#include "ModelSpec.h"

namespace modelgen {

ModelSpec hut();    // "Hute": round, log walls, thatched cone roof; about 6 x 6
ModelSpec tower();  // "Tower": four legs, a railed platform, a roof; about 4 x 4, 8 tall

}  // namespace modelgen
