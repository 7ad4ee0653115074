#pragma once
// A hilly ground: one node "Terrain", a square grid centred on the origin with
// gentle hills, coloured by height (darker grass in the hollows).
#include "ModelSpec.h"

namespace modelgen {

struct GroundShape {
  float size = 40.0f;  // world units a side
  int cells = 20;      // grid cells a side
  float hills = 1.2f;  // height of the main hills, world units
};

ModelSpec ground(const GroundShape& shape);

// The game's map: one node "Ground", 200 x 200 on the origin in 100 cells a
// side, rolling hills within about +-2 whose slopes stay well under 30 degrees
// (every point walkable), grass shading softly from patch to patch.
ModelSpec fieldGround();

}  // namespace modelgen
