#pragma once
// Engine-private: reads a glTF 2.0 file (.gltf or .glb) into model data,
// mirroring z once to reach the engine's left-handed axes. tinygltf stays in
// the .cpp.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/model/ModelData.h"

namespace eng::detail {

class GltfImporter {
 public:
  // Throws LoadError "<file>: <reason>".
  static std::shared_ptr<const ModelData> import(const std::filesystem::path& file,
                                                 const std::string& resourcePath);
};

}  // namespace eng::detail
