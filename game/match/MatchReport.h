#pragma once
// The end-of-run summary of a match, for headless runs and the scripts that
// compare them: one JSON object on one line, without a line end.
#include <string>

namespace eng {
class World;
}

// Keys, in this order: scene (the scene running), niveau, fin, time (scaled
// seconds since the scene was loaded, to the millisecond), gold, wood, score,
// unitsKilled, unitsLost, nbPersoEquipe1, nbPersoEquipe2, nbBatimentEquipe1,
// nbBatimentEquipe2, maxLevel (the stored highest unlocked level).
std::string matchReport(const eng::World& world);
