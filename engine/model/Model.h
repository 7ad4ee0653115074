#pragma once
// A model asset, loaded by resource path from resources/<path>.gltf or .glb
// (glTF 2.0) and cached for the process. A cheap shared handle to data that
// never changes; empty until loaded.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldTraits.h"
#include "engine/model/ModelData.h"

namespace eng {

class Model {
 public:
  Model() = default;
  // Loads (or takes from the cache) the model; throws LoadError naming the file
  // and the reason. A failed load is not cached.
  static Model load(std::string_view resourcePath);

  bool empty() const { return !data_; }
  explicit operator bool() const { return !empty(); }
  const std::string& path() const;  // resource path, "" when empty
  const ModelData& data() const { return *data_; }
  const ModelData* operator->() const { return data_.get(); }

  bool operator==(const Model& other) const { return data_ == other.data_; }

 private:
  std::shared_ptr<const ModelData> data_;
};

// In data files: a resource path ("Models/Orc"), or null for none.
template <>
struct FieldTraits<Model> {
  static std::string name() { return "model"; }
  static void read(Model& out, const DataValue& v, LoadContext&) {
    out = v.isNull() ? Model() : Model::load(v.asString());
  }
};

}  // namespace eng
