#pragma once
// The pictures of the menus that are not game models: a level's shield, a
// lock, the faces of the sound and music switches, a gear, the link buttons'
// speech bubbles, screen and envelope, and a rating star. Each is flat-ish and
// faces -z, to be drawn face on (view yaw 0, pitch 0) or nearly.
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace icongen {

modelgen::ModelSpec levelShield(glm::vec4 team);  // a round shield with a light centre for a number
modelgen::ModelSpec padlock();
modelgen::ModelSpec speaker(bool on);                      // with sound waves, or struck through
modelgen::ModelSpec musicNote(bool on, glm::vec4 colour);  // two joined notes, or struck through
modelgen::ModelSpec gear();
modelgen::ModelSpec speechBubbles(glm::vec4 team);
modelgen::ModelSpec videoScreen(glm::vec4 team);  // a screen with a play sign
modelgen::ModelSpec envelope();
modelgen::ModelSpec star();

}  // namespace icongen
