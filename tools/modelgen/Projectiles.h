#pragma once
// What flies: centred on the origin, pointing +z.
#include "ModelSpec.h"

namespace modelgen {

ModelSpec arrow();     // "Arrow": 1.2 long, iron head at +z, white and red fletching at -z
ModelSpec fireball();  // "Fireball": a ball of flame about 1 across, yellow inside to red tongues

}  // namespace modelgen
