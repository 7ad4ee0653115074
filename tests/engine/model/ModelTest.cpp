// Model assets: the node tree built under an object, the conversion to the
// left-handed world, vertex colours and materials, and clear load errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <glm/geometric.hpp>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Texture.h"
#include "engine/model/Model.h"
#include "engine/model/ModelInstance.h"
#include "tests/engine/model/GltfFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/PngFile.h"

namespace eng::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The node objects exist as soon as setModel() returns: callers look them up without stepping the
// world first.
Object& instance(Harness& h, const char* name, const char* model) {
  Object& o = h.world().create(name);
  o.add<ModelInstance>().setModel(Model::load(model));
  return o;
}

// World-space extent of an object's mesh along one axis.
std::pair<float, float> extent(const Object& o, int axis) {
  const MeshFilter* mf = o.get<MeshFilter>();
  // The range starts inside out, so the first vertex sets both ends. Every vertex is transformed,
  // not just the corners of a local box, which keeps the extent exact for turned nodes. The object
  // must have a MeshFilter with a mesh.
  float lo = 1e9f, hi = -1e9f;
  for (glm::vec3 p : mf->mesh->positions) {
    const float v = o.transform().transformPoint(p)[axis];
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

TEST(ModelLoad, FigureNodesBecomeChildObjectsFoundByName) {
  Harness h;
  Object& unit = instance(h, "Unit", "Models/TestFigure");
  EXPECT_EQ(Model::load("Models/TestFigure"), unit.get<ModelInstance>()->model);  // cached
  Object* body = unit.child("Body");
  ASSERT_NE(body, nullptr);
  std::vector<std::string> limbs;
  for (Object* c : body->children()) limbs.push_back(c->name());
  EXPECT_THAT(limbs, ElementsAre("Head", "ArmL", "ArmR", "LegL", "LegR"));
  Object* head = unit.find("Body/Head");
  // Two null results would compare equal here, so the null check that follows is what proves the
  // head was found.
  EXPECT_EQ(unit.get<ModelInstance>()->node("Head"), head);
  ASSERT_NE(head, nullptr);
  ASSERT_NE(head->get<MeshFilter>(), nullptr);
  EXPECT_NE(head->get<MeshRenderer>(), nullptr);
  EXPECT_GT(head->get<MeshFilter>()->mesh->triangleCount(), 0u);

  // About 1.8 tall on its feet at y = 0, toes and face toward +z.
  EXPECT_NEAR(extent(*unit.find("Body/LegL"), 1).first, 0.0f, 0.01f);
  EXPECT_NEAR(extent(*head, 1).second, 1.85f, 0.05f);
  const auto [back, toes] = extent(*unit.find("Body/LegR"), 2);
  // back is the lowest z and normally negative. With back = -0.10 the toes must reach beyond 0.15,
  // so a foot centred on the leg, or one pointing backwards, fails.
  EXPECT_GT(toes, -back + 0.05f);
  EXPECT_GT(extent(*head, 2).second, 0.15f);  // the eyes stand out in front
  // A moved unit carries its nodes.
  unit.transform().setPosition({5, 0, 0});
  // Holds because the head sits at x = 0 of the unit, so its world x is the unit's own.
  EXPECT_NEAR(head->transform().position().x, 5.0f, 1e-4f);
}

TEST(ModelLoad, GroundTrianglesFaceUpAndKeepTheirColours) {
  Harness h;  // the test resource folders
  Model ground = Model::load("Models/TestGround");
  ASSERT_EQ(ground->roots.size(), 1u);
  // The model links its parts by index: roots holds positions in nodes, and a node's mesh is a
  // position in meshes, where each entry is a list of primitives.
  const ModelNode& node = ground->nodes[ground->roots[0]];
  EXPECT_EQ(node.name, "Terrain");
  const Mesh& mesh = *ground->meshes[node.mesh][0].mesh;
  ASSERT_GT(mesh.triangleCount(), 100u);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                    c = mesh.positions[mesh.indices[i + 2]];
    // The y of the cross product is positive when the corners run in the upward order. Mirroring z
    // without also reversing that order would make it negative for the whole ground.
    ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3;
  }
  // The sizes are asserted first because the loop below uses one index for both colors and
  // normals.
  ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  for (size_t i = 0; i < mesh.colors.size(); ++i) {
    EXPECT_GT(mesh.colors[i].g, mesh.colors[i].r);  // grass
    EXPECT_GT(mesh.normals[i].y, 0.5f);             // gentle hills
  }
}

// Models written into a resource folder of the test's own.
class ModelFile : public testing::Test {
 protected:
  // The body runs after h and folder are constructed, so the Harness is set up and the directory
  // has its path before the folder is registered.
  ModelFile() { Assets::addResourceFolder(folder.path()); }
  void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder.path() / path).parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test goes on to load it.
    std::ofstream(folder.path() / path) << text;
  }
  // Returns the message of the LoadError, or "loaded" if nothing was thrown, so that an unexpected
  // success shows up as a readable mismatch. Exceptions of other types pass through and fail the
  // test.
  std::string loadError(const std::string& path) {
    try {
      Model::load(path);
    } catch (const LoadError& e) {
      return e.what();
    }
    return "loaded";
  }
  Harness h;
  TempDir folder;
};

TEST_F(ModelFile, ImportMirrorsZAndKeepsFrontFacesAndColours) {
  GltfFixture f;
  // An upward triangle in glTF's right-handed axes, with colours, uvs and a material.
  nlohmann::json prim = f.triangles({0, 0, 0, 0, 0, 1, 1, 0, 0});
  prim["attributes"]["NORMAL"] = f.floats({0, 1, 0, 0, 1, 0, 0, 1, 0}, "VEC3");
  // Normalized bytes are read as value / 255: the second colour's alpha of 128 comes back as about
  // 0.502.
  prim["attributes"]["COLOR_0"] =
      f.unsignedBytes({255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255}, "VEC4", true);
  prim["attributes"]["TEXCOORD_0"] = f.floats({0, 0, 1, 0, 0, 1}, "VEC2");
  prim["indices"] = f.indices({0, 1, 2});
  prim["material"] = 0;
  f.json["meshes"] = {{{"name", "Tri"}, {"primitives", {prim}}}};
  f.json["materials"] = {
      {{"alphaMode", "BLEND"},
       {"pbrMetallicRoughness",
        {{"baseColorFactor", {0.5, 0.25, 1.0, 0.75}}, {"baseColorTexture", {{"index", 0}}}}}}};
  f.json["textures"] = {{{"source", 0}}};
  // The uri is relative to the .gltf file in Models, so it leads to Textures/Grass.png in the
  // resource folder. The import is expected to turn it into the resource name "Textures/Grass",
  // without the extension.
  f.json["images"] = {{{"uri", "../Textures/Grass.png"}}};
  // glTF stores quaternions as x, y, z, w. A turn of 90 degrees takes the sine and cosine of 45
  // degrees, both sqrt(0.5).
  const double s = std::sqrt(0.5);
  // Children, meshes and scenes refer to nodes by their position in this list. The matrix is
  // column-major, so its translation 1, 2, 3 stands in the last four numbers.
  f.json["nodes"] = {
      {{"name", "Turned"}, {"rotation", {0, s, 0, s}}, {"children", {1}}},  // 90 degrees about +y
      {{"name", "Arm"}, {"translation", {0, 0, 2}}},
      {{"name", "Front"}, {"translation", {0, 0, 3}}, {"mesh", 0}},
      {{"name", "Matrix"}, {"matrix", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}}}};
  // Node 1, the arm, is left out because it is reached as a child of node 0.
  f.json["scenes"] = {{{"nodes", {0, 2, 3}}}};
  f.write(folder.path() / "Models/Axes.gltf");
  // The texture has to be on disk before the model that names it is instantiated below.
  writePng(folder.path() / "Textures/Grass.png", 1, 1, {0, 255, 0, 255});

  Object& o = instance(h, "Axes", "Models/Axes");
  EXPECT_NEAR(glm::distance(o.find("Front")->transform().localPosition(), {0, 0, -3}), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(o.find("Matrix")->transform().localPosition(), {1, 2, -3}), 0, 1e-5f);
  // glTF puts the arm at +x (its +z turned 90 degrees); mirrored, it stays at +x.
  EXPECT_NEAR(glm::distance(o.find("Turned/Arm")->transform().position(), {2, 0, 0}), 0, 1e-5f);

  Object* front = o.find("Front");
  const Mesh& m = *front->get<MeshFilter>()->mesh;
  ASSERT_EQ(m.indices.size(), 3u);
  const glm::vec3 a = m.positions[m.indices[0]], b = m.positions[m.indices[1]],
                  c = m.positions[m.indices[2]];
  // With z mirrored, the file's order 0, 1, 2 gives (0, 0, -1) x (1, 0, 0) = (0, -1, 0), facing
  // down. Only a reversed corner order brings y back to +1.
  EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);  // still the upward front face
  // These checks go by vertex number and expect the order of the file, so the corner order has to
  // be reversed in the indices, not by moving vertices.
  EXPECT_EQ(m.positions[1], glm::vec3(0, 0, -1));
  EXPECT_EQ(m.normals[1], glm::vec3(0, 1, 0));
  EXPECT_EQ(m.colors[0], glm::vec4(1, 0, 0, 1));
  EXPECT_NEAR(m.colors[1].a, 128.0f / 255.0f, 1e-6f);
  // The file's second uv is (1, 0) with v counted from the top, so it becomes (1, 1 - 0).
  EXPECT_EQ(m.uvs[1], glm::vec2(1, 1));  // v counted from the bottom
  const Material& mat = front->get<MeshRenderer>()->material;
  // Exact comparison works because all four factors are exact binary fractions.
  EXPECT_EQ(mat.color, glm::vec4(0.5f, 0.25f, 1.0f, 0.75f));
  EXPECT_EQ(Model::load("Models/Axes")->meshes[0][0].material.texture, "Textures/Grass");
  EXPECT_EQ(mat.texture, Texture::load("Textures/Grass"));
  EXPECT_TRUE(mat.transparent);
}

TEST_F(ModelFile, BrokenFilesGiveErrorsNamingTheFileAndTheReason) {
  // Starts from a valid one-triangle file, so the edit is the only cause of the error. The edit
  // runs before text(), which lets it add accessors whose bytes still reach the embedded buffer.
  auto fixture = [](auto edit) {
    GltfFixture f;
    nlohmann::json prim = f.triangles({0, 0, 0, 0, 0, 1, 1, 0, 0});
    f.json["meshes"] = {{{"name", "Tri"}, {"primitives", {prim}}}};
    f.json["nodes"] = {{{"name", "A"}, {"mesh", 0}}};
    edit(f);
    return f.text();
  };
  // Each case breaks one thing. A count of 50 positions, for example, needs 600 bytes where the
  // triangle's view holds 36.
  struct Case {
    const char* name;
    std::string text;
    // Matched as a part of the message, so a case can give the full text or only the reason.
    const char* expected;
  } cases[] = {
      {"not JSON", "{", "Models/Broken.gltf: not a valid glTF file"},
      {"accessor past its buffer",
       fixture([](GltfFixture& f) { f.json["accessors"][0]["count"] = 50; }),
       "Models/Broken.gltf: mesh \"Tri\" primitive 0 POSITION: accessor 0 runs past its buffer"},
      {"index past the end", fixture([](GltfFixture& f) {
         // The triangle has vertices 0 to 2, so 7 lies outside.
         f.json["meshes"][0]["primitives"][0]["indices"] = f.indices({0, 1, 7});
       }),
       "index past the last vertex"},
      {"lines", fixture([](GltfFixture& f) { f.json["meshes"][0]["primitives"][0]["mode"] = 1; }),
       "only triangles are supported"},
      {"a level of detail that is no node", fixture([](GltfFixture& f) {
         // The file has a single node, so 5 refers to nothing.
         f.json["nodes"][0]["extensions"] = {{"MSFT_lod", {{"ids", {5}}}}};
       }),
       "Models/Broken.gltf: node 0: bad MSFT_lod level 5"},
      {"cubic spline", fixture([](GltfFixture& f) {
         const int in = f.floats({0, 1}, "SCALAR");
         // CUBICSPLINE stores an in-tangent, a value and an out-tangent per key: 2 keys x 3
         // vectors x 3 floats = 18. The sizes are therefore right, and only the interpolation mode
         // is left to reject.
         const int out = f.floats(std::vector<float>(18, 0.0f), "VEC3");
         f.json["animations"] = {
             {{"name", "Wave"},
              {"samplers", {{{"input", in}, {"output", out}, {"interpolation", "CUBICSPLINE"}}}},
              {"channels",
               {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}}}}}};
       }),
       "animation \"Wave\": CUBICSPLINE interpolation is not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round overwrites the same file, so this also relies on a failed load not being cached;
    // otherwise a later case would see an earlier result.
    writeText("Models/Broken.gltf", c.text);
    EXPECT_THAT(loadError("Models/Broken"), HasSubstr(c.expected));
  }
  EXPECT_THAT(loadError("Models/Nowhere"),
              HasSubstr("no model \"Models/Nowhere\" (resources/Models/Nowhere.gltf or .glb)"));
}

TEST_F(ModelFile, ADistantLevelBecomesTheDistantMeshOfItsNode) {
  GltfFixture f;
  // Two triangles against one, so the counts checked below tell which mesh ended up in which
  // place. Without indices, every three vertices form a triangle.
  nlohmann::json full = f.triangles({0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1});
  nlohmann::json light = f.triangles({0, 0, 0, 0, 0, 1, 1, 0, 0});
  f.json["meshes"] = {{{"name", "Full"}, {"primitives", {full}}},
                      {{"name", "Light"}, {"primitives", {light}}}};
  // MSFT_lod: the node names the nodes that stand in for it from afar. No
  // scene is given, so every node without a parent would be a top node.
  f.json["extensionsUsed"] = {"MSFT_lod"};
  f.json["nodes"] = {
      {{"name", "Part"}, {"mesh", 0}, {"extensions", {{"MSFT_lod", {{"ids", {1}}}}}}},
      {{"name", "Part.Distant"}, {"mesh", 1}}};
  f.write(folder.path() / "Models/Levels.gltf");

  Object& o = h.world().create("Unit");
  auto& model = o.add<ModelInstance>();
  // Set before setModel() builds the nodes; the value is expected on the part's MeshFilter below.
  model.distantFrom = 40.0f;
  model.setModel(Model::load("Models/Levels"));
  ASSERT_EQ(o.children().size(), 1u) << "the level is no node of its own";
  const MeshFilter* part = o.find("Part")->get<MeshFilter>();
  ASSERT_TRUE(part && part->mesh && part->distantMesh);
  EXPECT_EQ(part->mesh->triangleCount(), 2u);
  EXPECT_EQ(part->distantMesh->triangleCount(), 1u);
  EXPECT_EQ(part->distantFrom, 40.0f);

  // The game's orcs carry lighter meshes for their body, head, arms and club.
  Object& orc = instance(h, "Orc", "Models/Orc1");
  for (const char* node : {"Orc006", "Head", "ArmL", "ArmR", "Club"}) {
    const MeshFilter* mf = orc.get<ModelInstance>()->node(node)->get<MeshFilter>();
    ASSERT_TRUE(mf->distantMesh) << node;
    // Whole-number form of "less than three quarters": against 400 full triangles, 299 pass (1196
    // < 1200) and 300 do not.
    EXPECT_LT(mf->distantMesh->triangleCount() * 4, mf->mesh->triangleCount() * 3) << node;
    // instance() sets no distance of its own, so the default must arrive here.
    EXPECT_EQ(mf->distantFrom, ModelInstance::defaultDistantFrom);
  }
}

TEST_F(ModelFile, AMissingModelInASceneNamesTheSceneObjectAndField) {
  Assets::addSceneFolder(folder.path() / "scenes");
  writeText(
      "scenes/Bad.json",
      R"({"objects":[{"name":"Unit","components":{"ModelInstance":{"model":"Models/Gone"}}}]})");
  try {
    h.load("Bad");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    // The message leads from the outside in: scene file, object path, component and field, then
    // the reason given by the model loader.
    EXPECT_THAT(e.what(),
                HasSubstr("scenes/Bad.json: /Unit: ModelInstance.model: no model \"Models/Gone\""));
  }
  // The scene's Unit must not be left behind by the failed load; the test created no other
  // objects.
  EXPECT_EQ(h.world().objectCount(), 0u);
}

}  // namespace
}  // namespace eng::test
