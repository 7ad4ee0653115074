#pragma once
// The flying creature and the two machines, in the side's colours, facing +z.
#include "ModelSpec.h"
#include "Orc.h"

namespace modelgen {

// A bat-winged drake, the team's colour on its wings, about 3.6 across: nodes
// "Body", "Head", "WingL", "WingR"; "Idle", "Run" and "Attack" flap (the bite at
// 0.3 s), "Death" folds the wings and rolls it over.
ModelSpec flyer(const OrcColours& team);

// A wooden war wagon on six wheels, its roof in the team's colour, a cannon in
// front; about 2.4 x 3.8 and 2.4 tall. One node "TankVehicule", no clips.
ModelSpec vehicle(const OrcColours& team);

// A wooden rotor machine with a pilot: node "Helicoptere" with the rotor as a
// child "Rotor" (4.4 across, standing still) ; skids at y = 0, no clips.
ModelSpec helicopter(const OrcColours& team);

}  // namespace modelgen
