#pragma once
// What the orc kinds carry. A held thing runs along its +y from the grip at its
// origin; a worn thing has its origin where it touches the body, the body at -z.
#include <glm/vec4.hpp>

#include "OrcKit.h"

namespace modelgen {

Prop peonAxe();                                 // "hache": a short woodcutter's axe
Prop goldSack();                                // "SacOr": a bulging yellow sack, worn on the back
Prop woodBundle();                              // "SacBois": three logs across the shoulders
Prop battleAxe();                               // a long double-bladed axe
Prop bow();                                     // upright from -0.8 to 0.8, bent toward +z
Prop quiver();                                  // worn on the back, with white fletchings
Prop spikedClub();                              // a heavy club with bone spikes
Prop maul();                                    // a huge two-headed hammer
Prop mace(glm::vec4 team);                      // a flanged iron mace with the team's grip
Prop shield(glm::vec4 team, glm::vec4 accent);  // round, its face toward +z
Prop dagger();
Prop staff();  // from -0.86 to a glowing orb above 0.95
Prop keg();    // a powder keg with a burning fuse, its axis along y, worn at -z
Prop torch();  // a burning brand

}  // namespace modelgen
