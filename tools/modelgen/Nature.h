#pragma once
// What stands on the map before the orcs build: trees and the gold mine. Each
// is one node named after it, on y = 0; the parts below ground keep it planted
// on a slope.
#include "ModelSpec.h"

namespace modelgen {

ModelSpec pine();  // "Pine": a trunk under four stacked cones, about 6 tall
// "Mine": a rock mound with a timbered entrance toward +z, gold piled beside it; about 8 x 8.
ModelSpec mine();
// "Hill": a rounded grassy mound with rock breaking through its crown, 20 across and 5 tall
// on the origin; a level scales it to each hill's size.
ModelSpec hill();

}  // namespace modelgen
