#pragma once
// Loudness checks of what soundgen writes: a clip must stay below -1 dBFS at
// its peak after encoding, so that no player's device clips it.
#include <filesystem>

#include "Signal.h"

namespace soundgen {

struct Levels {
  double peakDb;  // dBFS of the loudest sample
  double rmsDb;   // dBFS of the root mean square over the clip
};

Levels levelsOf(const Signal& signal);
// The levels of an Ogg Vorbis file as a player decodes it.
Levels decodedLevels(const std::filesystem::path& oggFile);

constexpr double kMaxPeakDb = -1.0;

}  // namespace soundgen
