#pragma once
// Writes a ModelSpec as one glTF 2.0 text file with its buffer embedded as a
// data URI. The model is given in the game's left-handed world; the file gets glTF's
// right-handed axes by mirroring z (points, rotations) and swapping two
// corners of every triangle, the exact inverse of the engine's importer.
#include <filesystem>
#include <string>

#include "ModelSpec.h"

namespace modelgen {

class GltfWriter {
 public:
  // False with a reason in `error` when the file cannot be written. `compact`
  // writes the JSON on one line, lets a clip's tracks share their key times and
  // nodes share equal meshes: a smaller file for the game, the same model once loaded.
  static bool write(const ModelSpec& model, const std::filesystem::path& file, std::string& error,
                    bool compact = false);
};

}  // namespace modelgen
