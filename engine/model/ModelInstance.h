#pragma once
// Puts a model's nodes under its object: one child object per glTF node of the
// scene, named after it and nested as in the file, at the node's rest pose. A
// node with a mesh gets a MeshFilter and a MeshRenderer with the file's
// material (a mesh of several primitives puts the second and later ones on
// children named "<node>.1", "<node>.2" ...), and the model's lighter version
// of a node's mesh, if any, as the filter's distant mesh. So object.find("Orc006") reaches
// a top node of the model, and its renderer can be switched off on its own.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/model/Model.h"

namespace eng {

class Object;

class ModelInstance : public Behaviour {
 public:
  // A figure is about a dozen pixels tall there on an 800 x 480 screen.
  static constexpr float defaultDistantFrom = 70.0f;  // world units

  Model model;  // built at creation; in data files a resource path ("Models/Orc")
  // World units from the camera where nodes with a distant mesh in the model
  // draw it instead (MeshFilter::distantFrom); 0: never. Read when built.
  float distantFrom = defaultDistantFrom;

  // Builds the nodes now unless they are built (creation builds them too).
  void build();
  bool built() const { return built_; }
  // Sets the model, built at once when the component is already created;
  // throws std::logic_error once a model has been built.
  void setModel(Model m);
  // The node objects, by node index of the model (empty for a node outside the scene).
  const std::vector<Ref<Object>>& nodes() const { return nodes_; }
  // The first node object of that name, at any depth, or nullptr.
  Object* node(std::string_view name) const;

  // Builds a model's nodes under `into` from code, without a component, and
  // returns the node objects by node index; distant meshes take over from
  // `distantFrom` world units (0: never).
  static std::vector<Ref<Object>> buildNodes(const Model& model, Object& into,
                                             float distantFrom = defaultDistantFrom);

  void onCreate() override;

 private:
  bool created_ = false;
  bool built_ = false;
  std::vector<Ref<Object>> nodes_;
};

}  // namespace eng
