/*
 * Parses a glTF file with tinygltf and copies what the engine uses into a ModelData that no longer
 * depends on the parser. Reader does the copying: meshes first, then nodes, then clips, since each
 * later step checks its indices against the earlier results. Raw numbers are reached through View,
 * whose range is checked once when it is made. Faults in the content are thrown as BadFile and
 * leave import() as a LoadError, while features that can be left out, such as skins or embedded
 * images, are logged and skipped.
 */
#include "engine/model/detail/GltfImporter.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"

namespace eng::detail {
namespace {

namespace fs = std::filesystem;

// A fault in the file's content; import() adds the file name.
struct BadFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Pixels are the renderer's business: keep the image's uri, decode nothing.
bool skipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
  // Reporting success lets tinygltf carry on with the load although no pixels were produced.
  return true;
}

// glTF is right-handed; the world is left-handed. Mirroring z converts points,
// directions and (as S R S) rotations.
glm::vec3 mirror(glm::vec3 v) {
  return {v.x, v.y, -v.z};
}
// Mirroring z keeps turns about z and reverses turns about x and y. A quarter turn about y, w
// 0.707 and y 0.707, becomes w 0.707 and y -0.707.
glm::quat mirror(glm::quat q) {
  return glm::quat(q.w, -q.x, -q.y, q.z);
}

// One accessor's elements, bounds checked once.
struct View {
  // Borrowed from the tinygltf buffer, so a View must not outlive the parsed model.
  const unsigned char* data = nullptr;
  size_t stride = 0;
  size_t count = 0;
  int components = 0;
  int componentType = 0;
  bool normalized = false;

  // Component c of element i as a float. Nothing is checked here: i must be below count and c
  // below components. Normalized integers are scaled to 0..1 when unsigned and to -1..1 when
  // signed.
  float get(size_t i, int c) const {
    const unsigned char* p = data + i * stride;
    switch (componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float f;
        // Copied bytewise because the offset in the buffer need not be aligned for a float.
        std::memcpy(&f, p + 4 * c, 4);
        return f;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
        const float v = p[c];
        return normalized ? v / 255.0f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const float v = static_cast<signed char>(p[c]);
        // The signed range has one extra negative value: -128 / 127 is about -1.008 and is clamped
        // to -1.
        return normalized ? std::max(v / 127.0f, -1.0f) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t u;
        std::memcpy(&u, p + 2 * c, 2);
        return normalized ? u / 65535.0f : static_cast<float>(u);
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        int16_t s;
        std::memcpy(&s, p + 2 * c, 2);
        return normalized ? std::max(s / 32767.0f, -1.0f) : static_cast<float>(s);
      }
      default: {  // UNSIGNED_INT, checked by viewOf
        uint32_t u;
        std::memcpy(&u, p + 4 * c, 4);
        return static_cast<float>(u);
      }
    }
  }
  // Reads indices as integers rather than through get(), because a float holds each whole number
  // exactly only up to 16777216.
  uint32_t index(size_t i) const {
    const unsigned char* p = data + i * stride;
    switch (componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return p[0];
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t u;
        std::memcpy(&u, p, 2);
        return u;
      }
      default: {
        uint32_t u;
        std::memcpy(&u, p, 4);
        return u;
      }
    }
  }
};

// tinygltf ends each message with a newline; the log takes one line.
std::string oneLine(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  for (size_t at; (at = s.find('\n')) != std::string::npos;) s.replace(at, 1, "; ");
  return s;
}

// Copies one parsed glTF model into ModelData. It keeps a reference to that model, which must stay
// alive until read() has returned.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, std::string resourcePath)
      : g_(gltf), resourcePath_(std::move(resourcePath)) {}

  // The order matters: readNodes checks mesh indices and compares primitive counts in out.meshes,
  // and readClip checks its targets against out.nodes. Each list keeps the glTF order, so the
  // file's indices stay valid in the result.
  void read(ModelData& out) {
    for (size_t i = 0; i < g_.meshes.size(); ++i) out.meshes.push_back(readMesh(i));
    readNodes(out);
    for (size_t i = 0; i < g_.animations.size(); ++i) out.clips.push_back(readClip(i, out));
  }

 private:
  // `allowed` lists the element types accepted (TINYGLTF_TYPE_*).
  View viewOf(int index, std::initializer_list<int> allowed, const std::string& what) const {
    // Validates the whole chain from accessor to buffer view to buffer before any pointer is
    // formed. The text in what only names the place in the error message.
    if (index < 0 || static_cast<size_t>(index) >= g_.accessors.size())
      throw BadFile(what + ": no accessor " + std::to_string(index));
    const tinygltf::Accessor& a = g_.accessors[index];
    if (a.sparse.isSparse) throw BadFile(what + ": sparse accessors are not supported");
    bool typeOk = false;
    for (int t : allowed) typeOk = typeOk || a.type == t;
    if (!typeOk) throw BadFile(what + ": unexpected element type " + std::to_string(a.type));
    const int componentSize = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (componentSize <= 0 || a.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE)
      throw BadFile(what + ": unsupported component type " + std::to_string(a.componentType));
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= g_.bufferViews.size())
      throw BadFile(what + ": accessor " + std::to_string(index) + " has no buffer view");
    const tinygltf::BufferView& bv = g_.bufferViews[a.bufferView];
    if (bv.buffer < 0 || static_cast<size_t>(bv.buffer) >= g_.buffers.size())
      throw BadFile(what + ": buffer view " + std::to_string(a.bufferView) + " has no buffer");
    const tinygltf::Buffer& buffer = g_.buffers[bv.buffer];
    View v;
    v.components = tinygltf::GetNumComponentsInType(a.type);
    v.componentType = a.componentType;
    v.normalized = a.normalized;
    v.count = a.count;
    // A buffer view that gives no stride counts as tightly packed, so the stride is then the
    // element size.
    const int stride = a.ByteStride(bv);
    if (stride <= 0) throw BadFile(what + ": bad byte stride");
    v.stride = static_cast<size_t>(stride);
    const size_t elementSize = static_cast<size_t>(v.components) * componentSize;
    // The last element needs only its own bytes, not a full stride. Three float VEC3 elements with
    // stride 16 and offset 0 end at 16 * 2 + 12 = 44, not 48. The zero case keeps count - 1 from
    // wrapping around.
    const size_t end = a.count == 0 ? 0 : a.byteOffset + v.stride * (a.count - 1) + elementSize;
    // Two limits are needed: the accessor must fit in its view, and the view in the bytes actually
    // loaded. The unchecked reads in get() and index() rest on this test.
    if (end > bv.byteLength || bv.byteOffset + bv.byteLength > buffer.data.size())
      throw BadFile(what + ": accessor " + std::to_string(index) + " runs past its buffer");
    v.data = buffer.data.data() + bv.byteOffset + a.byteOffset;
    return v;
  }

  // Gives -1 for a missing attribute, which callers use to tell optional vertex data from present
  // data.
  int attribute(const tinygltf::Primitive& p, const char* name) const {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
  }

  // Makes one engine mesh per primitive, in file order. POSITION is required and fixes the vertex
  // count n; colours and texture coordinates stay empty when the file has none, while missing
  // normals are computed at the end.
  std::vector<ModelPrimitive> readMesh(size_t meshIndex) const {
    const tinygltf::Mesh& gm = g_.meshes[meshIndex];
    const std::string meshName = gm.name.empty() ? "mesh" + std::to_string(meshIndex) : gm.name;
    std::vector<ModelPrimitive> out;
    for (size_t pi = 0; pi < gm.primitives.size(); ++pi) {
      const tinygltf::Primitive& p = gm.primitives[pi];
      const std::string what = "mesh \"" + meshName + "\" primitive " + std::to_string(pi);
      // A mode of -1 means none was set and is read as triangles, the glTF default.
      if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
        throw BadFile(what + ": only triangles are supported (mode " + std::to_string(p.mode) +
                      ")");
      auto mesh = std::make_shared<Mesh>();
      mesh->name = gm.primitives.size() == 1 ? meshName : meshName + "." + std::to_string(pi);
      const int posIndex = attribute(p, "POSITION");
      if (posIndex < 0) throw BadFile(what + ": no POSITION");
      const View pos = viewOf(posIndex, {TINYGLTF_TYPE_VEC3}, what + " POSITION");
      const size_t n = pos.count;
      mesh->positions.resize(n);
      for (size_t i = 0; i < n; ++i)
        mesh->positions[i] = mirror(glm::vec3(pos.get(i, 0), pos.get(i, 1), pos.get(i, 2)));
      // The loops below run to n, but a view is only checked for its own count. Without this test
      // a shorter attribute would be read past its end.
      auto sameCount = [&](const View& v, const char* name) {
        if (v.count != n) throw BadFile(what + ": " + name + " count differs from POSITION");
      };
      if (int a = attribute(p, "NORMAL"); a >= 0) {
        const View v = viewOf(a, {TINYGLTF_TYPE_VEC3}, what + " NORMAL");
        sameCount(v, "NORMAL");
        mesh->normals.resize(n);
        for (size_t i = 0; i < n; ++i)
          mesh->normals[i] = mirror(glm::vec3(v.get(i, 0), v.get(i, 1), v.get(i, 2)));
      }
      if (int a = attribute(p, "COLOR_0"); a >= 0) {
        const View v = viewOf(a, {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}, what + " COLOR_0");
        sameCount(v, "COLOR_0");
        // Colours without a fourth component get alpha 1, so they stay opaque.
        mesh->colors.resize(n);
        for (size_t i = 0; i < n; ++i)
          mesh->colors[i] = {v.get(i, 0), v.get(i, 1), v.get(i, 2),
                             v.components == 4 ? v.get(i, 3) : 1.0f};
      }
      if (int a = attribute(p, "TEXCOORD_0"); a >= 0) {
        const View v = viewOf(a, {TINYGLTF_TYPE_VEC2}, what + " TEXCOORD_0");
        sameCount(v, "TEXCOORD_0");
        mesh->uvs.resize(n);
        // glTF counts v from the image's top; our textures start at the bottom.
        for (size_t i = 0; i < n; ++i) mesh->uvs[i] = {v.get(i, 0), 1.0f - v.get(i, 1)};
      }
      if (p.indices >= 0) {
        const View v = viewOf(p.indices, {TINYGLTF_TYPE_SCALAR}, what + " indices");
        if (v.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
            v.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
            v.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
          throw BadFile(what + ": indices must be unsigned integers");
        mesh->indices.resize(v.count);
        for (size_t i = 0; i < v.count; ++i) {
          mesh->indices[i] = v.index(i);
          // With 4 vertices the valid indices are 0 to 3, and a 4 is refused here, before the mesh
          // is handed to code that would look the vertex up.
          if (mesh->indices[i] >= n) throw BadFile(what + ": index past the last vertex");
        }
      } else {
        // Without an index list the vertices are used in order, 0 1 2 for the first triangle, so
        // the steps below need no second case.
        mesh->indices.resize(n);
        for (size_t i = 0; i < n; ++i) mesh->indices[i] = static_cast<uint32_t>(i);
      }
      if (mesh->indices.size() % 3 != 0) throw BadFile(what + ": index count not a multiple of 3");
      // The mirror flips the winding; swapping two corners keeps fronts outward.
      for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
        std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
      // Placed after the swap so that it works on mirrored positions and the final winding;
      // earlier, it would see the file's corner order.
      if (mesh->normals.empty()) mesh->computeNormals();
      out.push_back({std::move(mesh), readMaterial(p.material, what)});
    }
    return out;
  }

  // A negative index means the primitive names no material and gives the defaults: white, opaque
  // and without texture. An index past the list is an error.
  ModelMaterial readMaterial(int index, const std::string& what) const {
    ModelMaterial m;
    if (index < 0) return m;
    if (static_cast<size_t>(index) >= g_.materials.size())
      throw BadFile(what + ": no material " + std::to_string(index));
    const tinygltf::Material& gm = g_.materials[index];
    m.name = gm.name;
    const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4)
      m.color = {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                 static_cast<float>(f[3])};
    // Any other mode text, "OPAQUE" included, leaves the default Opaque in place.
    if (gm.alphaMode == "BLEND")
      m.alphaMode = AlphaMode::Blend;
    else if (gm.alphaMode == "MASK")
      m.alphaMode = AlphaMode::Mask;
    m.alphaCutoff = static_cast<float>(gm.alphaCutoff);
    m.doubleSided = gm.doubleSided;
    const int tex = gm.pbrMetallicRoughness.baseColorTexture.index;
    if (tex >= 0) m.texture = texturePath(tex, what);
    return m;
  }

  // The resource path of a texture's image file, beside the model's own path.
  std::string texturePath(int tex, const std::string& what) const {
    if (static_cast<size_t>(tex) >= g_.textures.size())
      throw BadFile(what + ": no texture " + std::to_string(tex));
    const int source = g_.textures[tex].source;
    // A texture without a usable image yields an empty path, so the material is untextured but the
    // model still loads. Only a bad texture index, tested above, fails the load.
    if (source < 0 || static_cast<size_t>(source) >= g_.images.size()) return {};
    const std::string& uri = g_.images[source].uri;
    // An empty uri means the image lies in a buffer, and a "data:" uri carries the bytes itself.
    // Neither names a file that a resource path could point to.
    if (uri.empty() || uri.rfind("data:", 0) == 0) {
      log("Model#" + resourcePath_ + ": embedded texture images are not used (" + what + ")");
      return {};
    }
    // For the model "Models/Orc" and the uri "../Textures/Orc.png" the joined path is
    // "Models/../Textures/Orc.png". It normalizes to "Textures/Orc.png" and, without its
    // extension, gives the resource path "Textures/Orc".
    fs::path p = (fs::path(resourcePath_).parent_path() / uri).lexically_normal();
    p.replace_extension();
    const std::string s = p.generic_string();
    // Normalizing removes each ".." that has a folder to cancel, so one left at the front climbs
    // above the root: "../../x.png" beside "Models/Orc" ends as "../x".
    if (s.empty() || s.rfind("..", 0) == 0 || p.is_absolute()) {
      log("Model#" + resourcePath_ + ": texture \"" + uri + "\" lies outside the resources");
      return {};
    }
    return s;
  }

  // Works in passes because each needs the previous one complete for all nodes: local data and
  // child lists, then parent links, then distant levels, then roots.
  void readNodes(ModelData& out) const {
    const size_t count = g_.nodes.size();
    out.nodes.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const tinygltf::Node& gn = g_.nodes[i];
      ModelNode& n = out.nodes[i];
      const std::string what = "node " + std::to_string(i);
      n.name = gn.name.empty() ? "node" + std::to_string(i) : gn.name;
      if (gn.mesh >= 0) {
        if (static_cast<size_t>(gn.mesh) >= out.meshes.size())
          throw BadFile(what + ": no mesh " + std::to_string(gn.mesh));
        n.mesh = gn.mesh;
      }
      if (gn.matrix.size() == 16) {
        glm::mat4 m;
        // glTF stores matrices column by column and glm indexes the column first, so elements 12
        // to 14, the translation, land in m[3].
        for (int c = 0; c < 4; ++c)
          for (int r = 0; r < 4; ++r) m[c][r] = static_cast<float>(gn.matrix[c * 4 + r]);
        // Mirroring on both sides before decomposing gives the same axes as mirror() does for
        // separate values: a translation of (1, 2, 3) comes out as (1, 2, -3).
        const glm::mat4 s = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
        glm::vec3 skew;
        glm::vec4 perspective;
        // Fails for a matrix that cannot be inverted, such as one with a zero scale. Skew and
        // perspective are required by the call but not kept.
        if (!glm::decompose(s * m * s, n.scale, n.rotation, n.position, skew, perspective))
          throw BadFile(what + ": matrix cannot be decomposed");
        n.rotation = glm::normalize(n.rotation);
      } else {
        if (gn.translation.size() == 3)
          n.position = mirror(glm::vec3(gn.translation[0], gn.translation[1], gn.translation[2]));
        // glTF orders a quaternion x y z w, while this glm constructor takes w first, hence
        // element 3 in front.
        if (gn.rotation.size() == 4)
          n.rotation = glm::normalize(mirror(
              glm::quat(static_cast<float>(gn.rotation[3]), static_cast<float>(gn.rotation[0]),
                        static_cast<float>(gn.rotation[1]), static_cast<float>(gn.rotation[2]))));
        // Scale is not mirrored: flipping z before and after a scale along the axes cancels out.
        if (gn.scale.size() == 3) n.scale = glm::vec3(gn.scale[0], gn.scale[1], gn.scale[2]);
      }
      for (int c : gn.children) {
        if (c < 0 || static_cast<size_t>(c) >= count || static_cast<size_t>(c) == i)
          throw BadFile(what + ": bad child " + std::to_string(c));
        n.children.push_back(c);
      }
    }
    for (size_t i = 0; i < count; ++i)
      for (int c : out.nodes[i].children) {
        // A child listed twice is caught here too. One parent per node, together with roots that
        // have none, also keeps a walk from the roots finite: nodes in a cycle have their parents
        // inside it, so no root leads to them.
        if (out.nodes[c].parent >= 0)
          throw BadFile("node " + std::to_string(c) + " has two parents");
        out.nodes[c].parent = static_cast<int>(i);
      }
    std::vector<bool> isLevel(count, false);  // stands in for another node, never placed itself
    for (size_t i = 0; i < count; ++i)
      if (const int level = readDistantLevel(i); level >= 0) {
        isLevel[level] = true;
        const ModelNode& lod = out.nodes[level];
        const int mesh = out.nodes[i].mesh;
        // Primitives are later paired by position, so the two meshes must have equally many. A
        // mismatch costs only the distant mesh, not the load.
        if (mesh >= 0 && lod.mesh >= 0 && out.meshes[lod.mesh].size() == out.meshes[mesh].size())
          out.nodes[i].distantMesh = lod.mesh;
        else
          log("Model#" + resourcePath_ + ": node \"" + out.nodes[i].name +
              "\" has a distant level without a matching mesh; it is not used");
      }
    if (!g_.scenes.empty()) {
      // A negative default means the file chose none, and the first scene is taken.
      const int scene = g_.defaultScene >= 0 ? g_.defaultScene : 0;
      if (static_cast<size_t>(scene) >= g_.scenes.size())
        throw BadFile("no scene " + std::to_string(scene));
      for (int r : g_.scenes[scene].nodes) {
        // A root that also has a parent would be built twice, once here and once below that
        // parent.
        if (r < 0 || static_cast<size_t>(r) >= count || out.nodes[r].parent >= 0)
          throw BadFile("scene " + std::to_string(scene) + ": bad root node " + std::to_string(r));
        out.roots.push_back(r);
      }
    } else {
      // Without scenes each parentless node is a root, except distant levels, which would
      // otherwise appear together with the node they stand in for.
      for (size_t i = 0; i < count; ++i)
        if (out.nodes[i].parent < 0 && !isLevel[i]) out.roots.push_back(static_cast<int>(i));
    }
  }

  // The node's first MSFT_lod level (the nodes that may stand in for it when
  // far, lightest last), or -1.
  int readDistantLevel(size_t index) const {
    const tinygltf::Node& gn = g_.nodes[index];
    auto ext = gn.extensions.find("MSFT_lod");
    // An absent extension or an empty list simply means no distant level. An entry that is present
    // but not a valid other node throws below; one that is not a number becomes -1 and so fails
    // the same test.
    if (ext == gn.extensions.end() || !ext->second.IsObject()) return -1;
    const tinygltf::Value& ids = ext->second.Get("ids");
    if (!ids.IsArray() || ids.ArrayLen() == 0) return -1;
    const tinygltf::Value& first = ids.Get(0);
    const int id = first.IsNumber() ? first.GetNumberAsInt() : -1;
    if (id < 0 || static_cast<size_t>(id) >= g_.nodes.size() || static_cast<size_t>(id) == index)
      throw BadFile("node " + std::to_string(index) + ": bad MSFT_lod level " + std::to_string(id));
    return id;
  }

  // Copies the channels that move nodes and converts their values to the same axes as the rest
  // pose in readNodes, so both can be used on the same node. Other channels are skipped.
  AnimationClip readClip(size_t index, const ModelData& model) const {
    const tinygltf::Animation& ga = g_.animations[index];
    AnimationClip clip;
    clip.name = ga.name.empty() ? "clip" + std::to_string(index) : ga.name;
    const std::string what = "animation \"" + clip.name + "\"";
    for (const tinygltf::AnimationChannel& gc : ga.channels) {
      ClipChannel ch;
      if (gc.target_path == "translation")
        ch.path = ChannelPath::Translation;
      else if (gc.target_path == "rotation")
        ch.path = ChannelPath::Rotation;
      else if (gc.target_path == "scale")
        ch.path = ChannelPath::Scale;
      else
        continue;                        // morph weights: no morph targets here
      if (gc.target_node < 0) continue;  // targets something other than a node
      if (static_cast<size_t>(gc.target_node) >= model.nodes.size())
        throw BadFile(what + ": no node " + std::to_string(gc.target_node));
      ch.node = gc.target_node;
      if (gc.sampler < 0 || static_cast<size_t>(gc.sampler) >= ga.samplers.size())
        throw BadFile(what + ": no sampler " + std::to_string(gc.sampler));
      const tinygltf::AnimationSampler& s = ga.samplers[gc.sampler];
      if (s.interpolation == "STEP")
        ch.interpolation = Interpolation::Step;
      else if (s.interpolation == "LINEAR" || s.interpolation.empty())
        ch.interpolation = Interpolation::Linear;
      else
        throw BadFile(what + ": " + s.interpolation + " interpolation is not supported");
      const View in = viewOf(s.input, {TINYGLTF_TYPE_SCALAR}, what + " input");
      const bool rotation = ch.path == ChannelPath::Rotation;
      const View outv =
          viewOf(s.output, {rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3}, what + " output");
      // At least one key is required, since times.back() is read below.
      if (in.count == 0 || outv.count != in.count)
        throw BadFile(what + ": key times and values differ in number");
      ch.times.resize(in.count);
      ch.values.resize(in.count);
      for (size_t k = 0; k < in.count; ++k) {
        ch.times[k] = in.get(k, 0);
        // Equal neighbours are accepted: 0, 1, 1, 2 passes and 0, 2, 1 throws. The order also
        // makes the last time the latest one.
        if (k > 0 && ch.times[k] < ch.times[k - 1])
          throw BadFile(what + ": key times go backwards");
        if (rotation) {
          const glm::quat q = glm::normalize(
              mirror(glm::quat(outv.get(k, 3), outv.get(k, 0), outv.get(k, 1), outv.get(k, 2))));
          // Rotations are stored x y z w; translations and scales leave the fourth number 0.
          ch.values[k] = {q.x, q.y, q.z, q.w};
        } else {
          glm::vec3 v(outv.get(k, 0), outv.get(k, 1), outv.get(k, 2));
          if (ch.path == ChannelPath::Translation) v = mirror(v);
          ch.values[k] = glm::vec4(v, 0.0f);
        }
      }
      // The clip lasts as long as its longest channel: with last keys at 1.5 and 2.0 the second
      // raises it to 2.0, and a shorter channel does not lower it.
      clip.length = std::max(clip.length, ch.times.back());
      clip.channels.push_back(std::move(ch));
    }
    return clip;
  }

  const tinygltf::Model& g_;
  // Serves as the base for relative texture uris as well as the name in log messages.
  std::string resourcePath_;
};

}  // namespace

// The result is filled locally and returned only when complete; on failure it is discarded with
// the exception.
std::shared_ptr<const ModelData> GltfImporter::import(const fs::path& file,
                                                      const std::string& resourcePath) {
  auto data = std::make_shared<ModelData>();
  data->path = resourcePath;
  data->file = Assets::display(file);
  try {
    tinygltf::TinyGLTF loader;
    // Must be set before loading, because tinygltf calls it while it parses.
    loader.SetImageLoader(&skipImage, nullptr);
    tinygltf::Model gltf;
    std::string err, warn;
    // The comparison is exact, so a file with any other extension, ".GLB" included, is read as
    // JSON text.
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&gltf, &err, &warn, file.string())
                           : loader.LoadASCIIFromFile(&gltf, &err, &warn, file.string());
    if (!ok) {
      err = oneLine(err);
      throw BadFile("not a valid glTF file: " + (err.empty() ? std::string("unreadable") : err));
    }
    if (!warn.empty()) log("Model#" + data->file + ": " + oneLine(warn));
    if (!gltf.skins.empty()) log("Model#" + data->file + ": skins are ignored");
    Reader(gltf, resourcePath).read(*data);
  } catch (const std::exception& e) {
    // Catches faults from Reader and from the libraries alike, so callers see one error type that
    // begins with the file.
    throw LoadError(data->file + ": " + e.what());
  }
  return data;
}

}  // namespace eng::detail
