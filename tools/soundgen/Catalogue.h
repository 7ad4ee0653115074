#pragma once
// The sets of clips soundgen makes, each a name, a file kind and a recipe.
// A new set (the game's effects, its music) is one more function here.
#include <functional>
#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

enum class FileKind { Wav, OggVorbis };

struct Recipe {
  std::string name;  // file name without extension
  FileKind kind;
  std::function<Signal()> make;
};

// The engine tests' clips: exact lengths, a seamless loop, one Ogg Vorbis file.
std::vector<Recipe> testSounds();
// The game's sound effects, one per clip of the sound manager (written at half rate).
std::vector<Recipe> gameEffects();
// The game's four music tracks, seamless loops of whole bars.
std::vector<Recipe> gameMusic();

// A set by its name on the command line, and whether it is written at half rate.
struct SoundSet {
  const char* name;
  std::vector<Recipe> (*recipes)();
  bool halfRate;
};
inline constexpr SoundSet kSets[] = {
    {"tests", testSounds, false},
    {"effects", gameEffects, true},
    {"music", gameMusic, false},
};

}  // namespace soundgen
