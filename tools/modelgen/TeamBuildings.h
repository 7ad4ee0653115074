#pragma once
// The six building kinds in a side's colours, each one node named after its
// kind with a lighter distant mesh, standing on y = 0 with the entrance toward
// -z: the match camera looks along +z, so that is the side it sees, and an
// enemy hut lays its warriors out there. Every kind flies its side's banners,
// since from the match camera the colour tells whose it is; the shape tells the
// kind. Sizes are footprints along x and z before the half turn.
#include "ModelSpec.h"
#include "Orc.h"

namespace modelgen {

ModelSpec headquarters(const OrcColours& team);  // "QG": palisade, gate, great hall; 10 x 10
ModelSpec teamHut(const OrcColours& team);       // "Hute": the round thatched hut; 6 x 6
ModelSpec teamTower(const OrcColours& team);     // "Tower": the watchtower, a pennant; 4 x 4
ModelSpec sawMill(const OrcColours& team);       // "SawHill": shed, water wheel, saw, logs; 8 x 6
ModelSpec forge(const OrcColours& team);         // "Forge": stone smithy, chimney, anvil; 7 x 6
ModelSpec chaudron(const OrcColours& team);      // "Chaudron": cauldron on a fire, bones; 6 x 6

}  // namespace modelgen
