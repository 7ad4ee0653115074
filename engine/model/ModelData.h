#pragma once
// What a model file holds once imported: its node tree, its meshes with one
// material per primitive, and its node-animation clips. Everything is already
// in the engine's left-handed axes (the importer mirrors glTF's z once).
// Shared and never changed after loading.
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Mesh.h"
#include "engine/model/AnimationClip.h"

namespace eng {

enum class AlphaMode { Opaque, Mask, Blend };

struct ModelMaterial {
  std::string name;
  glm::vec4 color{1.0f};  // base colour factor, r g b a in 0..1; multiplies vertex colours
  std::string texture;    // resource path of the base colour texture ("Textures/Orc"), or empty
  AlphaMode alphaMode = AlphaMode::Opaque;  // Blend: drawn transparent
  float alphaCutoff = 0.5f;                 // Mask only: alpha below this is cut out, 0..1
  bool doubleSided = false;                 // both faces are meant to be seen
};

struct ModelPrimitive {
  MeshPtr mesh;  // triangles in the node's local space
  ModelMaterial material;
};

struct ModelNode {
  std::string name;           // the glTF name; "node<i>" when the file gives none
  int parent = -1;            // index into ModelData::nodes, -1 for a root
  std::vector<int> children;  // indices into ModelData::nodes, in file order
  glm::vec3 position{0.0f};   // local rest pose, parent units
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int mesh = -1;  // index into ModelData::meshes, or -1
  // A lighter version of `mesh` for far views (the file's MSFT_lod level of
  // this node), with as many primitives; index into ModelData::meshes, or -1.
  int distantMesh = -1;
};

struct ModelData {
  std::string path;              // resource path, "Models/Orc"
  std::string file;              // the file, as shown in messages
  std::vector<ModelNode> nodes;  // in file order
  std::vector<int> roots;        // the scene's top nodes, in file order (no level of detail)
  std::vector<std::vector<ModelPrimitive>> meshes;  // per glTF mesh, its primitives
  std::vector<AnimationClip> clips;                 // in file order

  // Index of the first node / clip of that name, or -1.
  int nodeIndex(std::string_view name) const;
  int clipIndex(std::string_view name) const;
};

}  // namespace eng
