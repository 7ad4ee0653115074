#pragma once
// The orc: the jointed figure with a broad, hunched build, tusks, a mohawk and
// a club in its right hand (the plain outfit of OrcKit). The body node is "Orc006" (the game
// switches its renderer); the club is a child node "Club" of "ArmR".
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace modelgen {

struct OrcColours {
  glm::vec4 skin{0.38f, 0.58f, 0.22f, 1.0f};
  glm::vec4 tunic;   // the team's colour, worn where it shows from above
  glm::vec4 accent;  // a brighter shade of it: shoulder pads and arm bands
  glm::vec4 leather{0.42f, 0.28f, 0.15f, 1.0f};
  glm::vec4 boots{0.20f, 0.13f, 0.08f, 1.0f};
};

// The two sides: the player's blue and the enemy's orange.
OrcColours orcTeam(int team);

ModelSpec orc(const OrcColours& colours);

}  // namespace modelgen
