#pragma once
// The few shapes the button icons add to the game's own models: a builder's
// hammer, a tick, a group's coloured base, the gold and wood of the prices, the
// tutorial's pointing hand and the pause sign.
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace icongen {

modelgen::ModelSpec hammer();                     // handle up its y axis, head at the top
modelgen::ModelSpec tick();                       // a green tick in the x-y plane, facing -z
modelgen::ModelSpec groupBase(glm::vec4 colour);  // a flat disc with a rim, on y = 0
modelgen::ModelSpec goldPile();                   // nuggets heaped on y = 0
modelgen::ModelSpec woodPile();                   // three logs stacked along x
modelgen::ModelSpec pointingHand();  // a hand in the x-y plane, the index finger down -y
modelgen::ModelSpec pauseSign();     // two dark upright bars in the x-y plane, facing -z

}  // namespace icongen
