/*
 * Turns a resource path into a shared handle. The path is resolved to a file, that file's
 * normalized name is looked up in a process-wide map, and on a miss the importer runs and its
 * result is stored for later loads.
 */
#include "engine/model/Model.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/model/detail/GltfImporter.h"

namespace eng {
namespace {

// By file, so that two asset roots never share an entry.
std::map<std::string, std::shared_ptr<const ModelData>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const ModelData>, std::less<>> c;
  return c;
}

}  // namespace

const std::string& Model::path() const {
  static const std::string none;
  return data_ ? data_->path : none;
}

Model Model::load(std::string_view resourcePath) {
  const std::string path(resourcePath);
  const auto file = Assets::resourcePath(path, AssetKind::Model);
  if (!file) throw LoadError("no model \"" + path + "\" (resources/" + path + ".gltf or .glb)");
  // Normalizing is textual: "a/./b.gltf" and "a/b.gltf" give one key.
  const std::string key = file->lexically_normal().string();
  Model m;
  if (auto it = cache().find(key); it != cache().end()) {
    m.data_ = it->second;
    return m;
  }
  m.data_ = detail::GltfImporter::import(*file, path);
  cache()[key] = m.data_;
  return m;
}

}  // namespace eng
