/*
 * Turns the node tree of a loaded model into live objects. The walk starts at the model's roots
 * and recurses through the children, creating an object per node and attaching its meshes. The
 * component wraps this walk with two flags, so that it runs once, at creation or when a model is
 * set later.
 */
#include "engine/model/ModelInstance.h"

#include <stdexcept>

#include "engine/core/EngineOrder.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {
namespace {

void addMesh(Object& o, const ModelPrimitive& p, const ModelPrimitive* distant, float distantFrom) {
  MeshFilter& filter = o.add<MeshFilter>();
  filter.mesh = p.mesh;
  if (distant) {
    filter.distantMesh = distant->mesh;
    filter.distantFrom = distantFrom;
  }
  Material& m = o.add<MeshRenderer>().material;
  m.color = p.material.color;
  if (!p.material.texture.empty()) m.texture = Texture::find(p.material.texture);
  m.transparent = p.material.alphaMode == AlphaMode::Blend;
}

void buildNode(const ModelData& data, int index, Object& parent, float distantFrom,
               std::vector<Ref<Object>>& out) {
  const ModelNode& n = data.nodes[index];
  Object& o = parent.world().create(n.name, &parent);
  o.setLayer(parent.layer());
  Transform& t = o.transform();
  t.setLocalPosition(n.position);
  t.setLocalRotation(n.rotation);
  t.setLocalScale(n.scale);
  out[index] = o;
  if (n.mesh >= 0) {
    const auto& primitives = data.meshes[n.mesh];
    for (size_t i = 0; i < primitives.size(); ++i) {
      // Holders after the first are not entered in out, which keeps one entry per model node.
      Object& holder = i == 0 ? o : parent.world().create(n.name + "." + std::to_string(i), &o);
      if (i > 0) holder.setLayer(o.layer());
      // The importer sets distantMesh only when both meshes have equally many primitives, so i is
      // valid in both.
      const ModelPrimitive* distant = n.distantMesh >= 0 ? &data.meshes[n.distantMesh][i] : nullptr;
      addMesh(holder, primitives[i], distant, distantFrom);
    }
  }
  for (int c : n.children) buildNode(data, c, o, distantFrom, out);
}

}  // namespace

std::vector<Ref<Object>> ModelInstance::buildNodes(const Model& model, Object& into,
                                                   float distantFrom) {
  std::vector<Ref<Object>> out;
  if (model.empty()) return out;
  // Sized up front because buildNode writes by node index; nodes not reached from a root keep an
  // empty Ref.
  out.resize(model->nodes.size());
  for (int r : model->roots) buildNode(model.data(), r, into, distantFrom, out);
  return out;
}

void ModelInstance::build() {
  if (built_ || model.empty()) return;
  // Set before building, so a build that throws midway is not repeated over the children it
  // already made.
  built_ = true;
  nodes_ = buildNodes(model, object(), distantFrom);
}

void ModelInstance::setModel(Model m) {
  if (built_)
    throw std::logic_error("ModelInstance: the model is already built on " + object().path());
  model = std::move(m);
  if (created_) build();
}

Object* ModelInstance::node(std::string_view name) const {
  if (model.empty()) return nullptr;
  // nodes_ runs parallel to model->nodes. An empty Ref is passed over, so a later node of the same
  // name can still be found.
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (model->nodes[i].name == name)
      if (Object* o = nodes_[i].get()) return o;
  return nullptr;
}

void ModelInstance::onCreate() {
  created_ = true;
  build();
}

ENG_COMPONENT(ModelInstance, order::Data) {
  t.field("model", &ModelInstance::model, "resource path of a glTF model, built under the object");
  t.field("distantFrom", &ModelInstance::distantFrom,
          "world units from the camera where the model's distant meshes take over; 0: never");
}

}  // namespace eng
