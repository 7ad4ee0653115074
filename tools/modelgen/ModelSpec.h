#pragma once
// A model as the generator describes it, in the game's left-handed world
// (x right, y up, z forward); GltfWriter converts it to glTF's axes once.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "MeshBuilder.h"

namespace modelgen {

struct NodeSpec {
  std::string name;
  int parent = -1;  // index into ModelSpec::nodes, -1 for a top node
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int mesh = -1;  // index into ModelSpec::meshes
  // A lighter version of `mesh` for far views (index into ModelSpec::meshes),
  // written as a glTF MSFT_lod level of the node; -1 for none.
  int distantMesh = -1;
};

enum class TrackPath { Translation, Rotation };

// One node property over time, linear between keys.
struct TrackSpec {
  int node = -1;
  TrackPath path = TrackPath::Rotation;
  std::vector<float> times;       // seconds, increasing
  std::vector<glm::vec3> points;  // translations, when path is Translation
  std::vector<glm::quat> turns;   // rotations, when path is Rotation
};

struct ClipSpec {
  std::string name;
  std::vector<TrackSpec> tracks;
};

struct ModelSpec {
  std::vector<NodeSpec> nodes;
  std::vector<MeshBuilder> meshes;
  std::vector<ClipSpec> clips;
  bool blend = false;  // see-through by vertex alpha (shadows, rings)

  int addNode(NodeSpec node) {
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
  }
  int addMesh(MeshBuilder mesh) {
    meshes.push_back(std::move(mesh));
    return static_cast<int>(meshes.size()) - 1;
  }
  // A model of one node holding one mesh, at the origin.
  static ModelSpec single(std::string name, MeshBuilder mesh) {
    ModelSpec s;
    s.addNode(
        {std::move(name), -1, glm::vec3(0.0f), {}, glm::vec3(1.0f), s.addMesh(std::move(mesh))});
    return s;
  }
};

}  // namespace modelgen
