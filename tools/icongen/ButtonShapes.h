#pragma once
// The few shapes the button icons add to the game's own models: a builder's
// hammer, a tick, a group's coloured base and the gold and wood of the prices.
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace icongen {

modelgen::ModelSpec hammer();                     // handle up its y axis, head at the top
modelgen::ModelSpec tick();                       // a green tick in the x-y plane, facing -z
modelgen::ModelSpec groupBase(glm::vec4 colour);  // a flat disc with a rim, on y = 0
modelgen::ModelSpec goldPile();                   // nuggets heaped on y = 0
modelgen::ModelSpec woodPile();                   // three logs stacked along x

}  // namespace icongen
