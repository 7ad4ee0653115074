#pragma once
// The orc unit kinds, each the jointed orc in the side's colours with the clips
// "Idle", "Run", "Attack", "Shoot", "Spellcast" and "Death", told apart from the
// match camera by build, dress and what they carry. Feet at y = 0, facing +z.
#include "ModelSpec.h"
#include "Orc.h"

namespace modelgen {

// A worker with an axe ("hache"), a gold sack ("SacOr") and a wood bundle ("SacBois")
// on its back, which the game shows and hides; its body node is "Orc006".
ModelSpec peon(const OrcColours& team);
ModelSpec warrior(const OrcColours& team);  // the team's tunic, a long double axe
ModelSpec archer(const OrcColours& team);   // lean, a bow and a quiver; "Shoot" looses at 0.6 s
ModelSpec brut(const OrcColours& team);     // broad, bare-chested, a spiked club
ModelSpec gort(const OrcColours& team);     // 1.4 times an orc, horned, a maul
ModelSpec tank(const OrcColours& team);     // plate armour, a crested helmet, shield and mace
ModelSpec spy(const OrcColours& team);      // slim, hooded and cloaked, a dagger
ModelSpec mage(const OrcColours& team);     // robe and pointed hat, a staff with a glowing orb
ModelSpec kaz(const OrcColours& team);      // small, a powder keg across its shoulders, a torch

}  // namespace modelgen
