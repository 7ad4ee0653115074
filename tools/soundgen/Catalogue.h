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

}  // namespace soundgen
