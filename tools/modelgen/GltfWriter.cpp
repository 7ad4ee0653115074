/*
 * Writes a ModelSpec as a single glTF 2.0 text file with its binary data embedded. The model's z
 * axis runs opposite to glTF's, so positions, normals, rotations and triangle winding are all
 * flipped on the way out. write() goes through meshes, then nodes, then clips, while a Packer
 * appends their data to one shared buffer and hands back the indices that tie the parts together.
 * Model nodes keep their indices in the file, because parents and animation tracks refer to them
 * by number.
 */
#include "GltfWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace modelgen {
namespace {

glm::vec3 mirror(glm::vec3 v) {
  return {v.x, v.y, -v.z};
}
// Mirroring z reverses turns about x and y but leaves those about z alone: a yaw of 30 degrees
// becomes -30, a roll of 30 stays 30.
glm::quat mirror(glm::quat q) {
  return glm::quat(q.w, -q.x, -q.y, q.z);
}

class Packer {
 public:
  // Adds the one buffer that view() fills as m_.buffers[0], so the model must have no buffer yet,
  // and it must outlive the packer.
  explicit Packer(tinygltf::Model& m) : m_(m) { m_.buffers.emplace_back(); }

  // Appends raw bytes as a buffer view; returns its index.
  int view(const void* bytes, size_t size, int target) {
    // Padding to 4 bytes keeps floats and 32-bit indices aligned as glTF demands: after three
    // 16-bit indices, 6 bytes, the next view starts at 8. The offset below must be read after the
    // padding and before the new bytes go in.
    auto& data = m_.buffers[0].data;
    while (data.size() % 4 != 0) data.push_back(0);
    tinygltf::BufferView bv;
    bv.buffer = 0;
    bv.byteOffset = data.size();
    bv.byteLength = size;
    bv.target = target;
    const auto* p = static_cast<const unsigned char*>(bytes);
    data.insert(data.end(), p, p + size);
    m_.bufferViews.push_back(bv);
    return static_cast<int>(m_.bufferViews.size()) - 1;
  }

  // Describes a whole view as count elements, not bytes, of the given type. With normalized set,
  // integers are read as fractions, so a byte of 255 means 1.0.
  int accessor(int view, int componentType, int type, size_t count, bool normalized = false) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.byteOffset = 0;
    a.componentType = componentType;
    a.type = type;
    a.count = count;
    a.normalized = normalized;
    m_.accessors.push_back(a);
    return static_cast<int>(m_.accessors.size()) - 1;
  }

  int floats(const std::vector<float>& v, int type, size_t count, int target, bool withBounds) {
    // v holds count elements one after another, so its length must be count times the components
    // of type. A target of 0 marks data that is neither vertices nor indices, such as animation
    // keys.
    const int a = accessor(view(v.data(), v.size() * sizeof(float), target),
                           TINYGLTF_COMPONENT_TYPE_FLOAT, type, count);
    if (withBounds) {  // required for positions and key times
      const int n = tinygltf::GetNumComponentsInType(type);
      auto& acc = m_.accessors[a];
      // Bounds are kept for each component, starting beyond the expected values so that the first
      // element replaces both.
      acc.minValues.assign(n, 1e30);
      acc.maxValues.assign(n, -1e30);
      for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < n; ++c) {
          acc.minValues[c] = std::min<double>(acc.minValues[c], v[i * n + c]);
          acc.maxValues[c] = std::max<double>(acc.maxValues[c], v[i * n + c]);
        }
    }
    return a;
  }

 private:
  tinygltf::Model& m_;
};

constexpr int kArrayBuffer = 34962, kElementArrayBuffer = 34963;

// Compares exactly, with no tolerance: meshes match when the same steps built them, and a
// differing colour or vertex order keeps them apart.
bool sameMesh(const MeshBuilder& a, const MeshBuilder& b) {
  return a.positions == b.positions && a.normals == b.normals && a.colors == b.colors &&
         a.indices == b.indices;
}

int writeMesh(Packer& pack, tinygltf::Model& m, const MeshBuilder& mesh, const std::string& name) {
  std::vector<float> pos, nor;
  std::vector<uint8_t> col;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mirror(mesh.positions[i]), n = mirror(mesh.normals[i]);
    pos.insert(pos.end(), {p.x, p.y, p.z});
    nor.insert(nor.end(), {n.x, n.y, n.z});
    // Rounds to the nearest byte, so 0.5 gives 127.5 + 0.5 = 128. The clamp comes first because
    // converting a float outside the byte's range is undefined.
    for (int c = 0; c < 4; ++c)
      col.push_back(
          static_cast<uint8_t>(std::clamp(mesh.colors[i][c], 0.0f, 1.0f) * 255.0f + 0.5f));
  }
  std::vector<uint32_t> idx = mesh.indices;
  // Mirroring turns triangles inside out, so two corners trade places to face them outward again:
  // 0, 1, 2 becomes 0, 2, 1.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
  const size_t n = mesh.positions.size();
  tinygltf::Primitive prim;
  prim.mode = TINYGLTF_MODE_TRIANGLES;
  prim.material = 0;
  prim.attributes["POSITION"] = pack.floats(pos, TINYGLTF_TYPE_VEC3, n, kArrayBuffer, true);
  prim.attributes["NORMAL"] = pack.floats(nor, TINYGLTF_TYPE_VEC3, n, kArrayBuffer, false);
  prim.attributes["COLOR_0"] =
      pack.accessor(pack.view(col.data(), col.size(), kArrayBuffer),
                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, n, true);
  // With 65535 vertices the highest index is 65534. One vertex more would need 65535, which glTF
  // reserves in 16-bit indices, so larger meshes take 32-bit ones.
  if (n <= 65535) {
    std::vector<uint16_t> small(idx.begin(), idx.end());
    prim.indices =
        pack.accessor(pack.view(small.data(), small.size() * 2, kElementArrayBuffer),
                      TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, small.size());
  } else {
    prim.indices =
        pack.accessor(pack.view(idx.data(), idx.size() * 4, kElementArrayBuffer),
                      TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, idx.size());
  }
  tinygltf::Mesh gm;
  gm.name = name;
  gm.primitives.push_back(prim);
  m.meshes.push_back(gm);
  return static_cast<int>(m.meshes.size()) - 1;
}

void writeClip(Packer& pack, tinygltf::Model& m, const ClipSpec& clip, bool shareTimes) {
  tinygltf::Animation ga;
  ga.name = clip.name;
  // Points at the clip's own time lists, which outlive this call, so nothing is copied to compare
  // them later.
  std::vector<std::pair<const std::vector<float>*, int>> timeAccessors;
  auto times = [&](const std::vector<float>& t) {
    // The seven tracks of a figure's clip have equal times, so sharing writes one time accessor in
    // place of seven. It works within a clip, not across clips.
    if (shareTimes)
      for (const auto& [written, accessor] : timeAccessors)
        if (*written == t) return accessor;
    const int a = pack.floats(t, TINYGLTF_TYPE_SCALAR, t.size(), 0, true);
    timeAccessors.emplace_back(&t, a);
    return a;
  };
  for (const TrackSpec& t : clip.tracks) {
    std::vector<float> out;
    const bool rotation = t.path == TrackPath::Rotation;
    for (size_t k = 0; k < t.times.size(); ++k) {
      if (rotation) {
        const glm::quat q = mirror(t.turns[k]);
        // glTF stores w last, whereas glm's constructor takes it first.
        out.insert(out.end(), {q.x, q.y, q.z, q.w});
      } else {
        const glm::vec3 p = mirror(t.points[k]);
        out.insert(out.end(), {p.x, p.y, p.z});
      }
    }
    tinygltf::AnimationSampler s;
    s.input = times(t.times);
    s.output = pack.floats(out, rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, t.times.size(),
                           0, false);
    s.interpolation = "LINEAR";
    ga.samplers.push_back(s);
    tinygltf::AnimationChannel c;
    c.sampler = static_cast<int>(ga.samplers.size()) - 1;
    // Usable unchanged because write() puts the model's nodes first and in their own order.
    c.target_node = t.node;
    c.target_path = rotation ? "rotation" : "translation";
    ga.channels.push_back(c);
  }
  m.animations.push_back(ga);
}

}  // namespace

// Compact output stores equal meshes and key times once and drops the indentation. On failure
// error is set and false returned; on success error is left as it was.
bool GltfWriter::write(const ModelSpec& model, const std::filesystem::path& file,
                       std::string& error, bool compact) {
  tinygltf::Model m;
  m.asset.version = "2.0";
  m.asset.generator = "Vaskor modelgen";
  Packer pack(m);

  // One white, rough material: the colour lives in the vertices.
  tinygltf::Material mat;
  mat.name = "VertexColour";
  mat.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
  mat.pbrMetallicRoughness.metallicFactor = 0.0;
  mat.pbrMetallicRoughness.roughnessFactor = 1.0;
  if (model.blend) {
    mat.name = "VertexColourBlend";
    mat.alphaMode = "BLEND";
  }
  m.materials.push_back(mat);

  // Maps a mesh's index in the model to its index in the file. Each model mesh adds one entry,
  // shared or not: for the plain figure, compact gives 0, 1, 2, 2, 3, 3.
  std::vector<int> meshIndex;
  for (size_t i = 0; i < model.meshes.size(); ++i) {
    // Compact: nodes with the same mesh (a figure's two arms) share one, which also
    // lets the renderer draw them in one batch.
    if (compact) {
      const MeshBuilder& mesh = model.meshes[i];
      // Looks only at earlier meshes, whose entries in meshIndex already exist. A shared mesh
      // keeps the name of its first user.
      size_t same = 0;
      while (same < i && !sameMesh(model.meshes[same], mesh)) ++same;
      if (same < i) {
        meshIndex.push_back(meshIndex[same]);
        continue;
      }
    }
    std::string name = "mesh" + std::to_string(i);
    for (const NodeSpec& n : model.nodes) {
      if (n.mesh == static_cast<int>(i)) name = n.name;
      if (n.distantMesh == static_cast<int>(i)) name = n.name + ".Distant";
    }
    meshIndex.push_back(writeMesh(pack, m, model.meshes[i], name));
  }

  tinygltf::Scene scene;
  scene.name = "Scene";
  auto placed = [](const NodeSpec& n) {  // the node's pose in glTF's axes
    tinygltf::Node gn;
    const glm::vec3 p = mirror(n.position);
    // Values equal to glTF's defaults are left out. The scale below needs no mirroring, since
    // stretching along z is the same in both directions.
    if (p != glm::vec3(0.0f)) gn.translation = {p.x, p.y, p.z};
    const glm::quat q = mirror(n.rotation);
    if (q != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) gn.rotation = {q.x, q.y, q.z, q.w};
    if (n.scale != glm::vec3(1.0f)) gn.scale = {n.scale.x, n.scale.y, n.scale.z};
    return gn;
  };
  std::vector<tinygltf::Node> distant;  // levels of detail, after every scene node
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const NodeSpec& n = model.nodes[i];
    tinygltf::Node gn = placed(n);
    gn.name = n.name;
    if (n.mesh >= 0) gn.mesh = meshIndex[n.mesh];
    // glTF lists children where the model names parents, so the list is gathered by searching all
    // nodes; a child may therefore come before or after its parent.
    for (size_t c = 0; c < model.nodes.size(); ++c)
      if (model.nodes[c].parent == static_cast<int>(i)) gn.children.push_back(static_cast<int>(c));
    if (n.distantMesh >= 0) {
      // MSFT_lod: the node names the nodes that may stand in for it, lightest last.
      const int id = static_cast<int>(model.nodes.size() + distant.size());
      gn.extensions["MSFT_lod"] = tinygltf::Value(tinygltf::Value::Object{
          {"ids", tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(id)})}});
      tinygltf::Node lod = placed(n);
      lod.name = n.name + ".Distant";
      lod.mesh = meshIndex[n.distantMesh];
      distant.push_back(std::move(lod));
    }
    m.nodes.push_back(gn);
    if (n.parent < 0) scene.nodes.push_back(static_cast<int>(i));
  }
  if (!distant.empty()) {
    m.nodes.insert(m.nodes.end(), distant.begin(), distant.end());
    m.extensionsUsed.push_back("MSFT_lod");
  }
  m.scenes.push_back(scene);
  m.defaultScene = 0;

  for (const ClipSpec& clip : model.clips) writeClip(pack, m, clip, compact);
  m.buffers[0].uri.clear();

  tinygltf::TinyGLTF gltf;
  // The flags, in order: images not embedded, buffers embedded, indented unless compact, text
  // rather than binary.
  if (!gltf.WriteGltfSceneToFile(&m, file.string(), false, true, !compact, false)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace modelgen
