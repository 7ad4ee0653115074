#pragma once
// Flat see-through markers drawn on the ground under a unit, each one node:
// "Shadow", a dark disc of radius 0.7 (the unit's "Ombre"), and "Ring", the
// selection ring of radius 0.8 to 1.0 ("SelectedIndicator").
#include "ModelSpec.h"

namespace modelgen {

ModelSpec shadow();
ModelSpec ring();

}  // namespace modelgen
