// What the camera sees is what is drawn: renderers outside the view are left
// out of the frame, those inside or reaching into it are drawn, and far ones
// draw their lighter mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Frustum.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Primitives.h"
#include "engine/core/Screen.h"
#include "engine/core/VisibleMeshes.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

// A camera at the origin looking along +z over an 800 x 480 screen: at depth
// 10 the view reaches x = +-9.62 and y = +-5.77.
class Seen : public testing::Test {
 protected:
  void SetUp() override {
    screen().width = 800;
    screen().height = 480;
    Object& o = h.world().create("Main Camera");
    o.setTag("MainCamera");
    camera = &o.add<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClip = 1000.0f;
  }
  Object& cube(const std::string& name, glm::vec3 at, float size = 1.0f) {
    Object& o = h.world().create(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale(glm::vec3(size));
    o.add<MeshFilter>().mesh = primitives::box(glm::vec3(1.0f));
    o.add<MeshRenderer>();
    return o;
  }
  std::vector<std::string> drawn() {
    std::vector<std::string> names;
    for (const VisibleMesh& v : view.collect(h.world(), *camera))
      names.push_back(v.renderer->object().name());
    return names;
  }
  Harness h;
  Camera* camera = nullptr;
  VisibleMeshes view;
};

TEST_F(Seen, OnlyRenderersThatReachIntoTheViewAreDrawn) {
  struct Case {
    const char* name;
    glm::vec3 at;
    float size;
    bool seen;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, 1, true},
      {"behind", {0, 0, -10}, 1, false},
      {"far left", {-40, 0, 10}, 1, false},
      {"above", {0, 20, 10}, 1, false},
      {"past the far clip", {0, 0, 1002}, 1, false},
      {"corner inside the right edge", {10.0f, 0, 10}, 1, true},  // its middle is outside
      {"corner inside the top edge", {0, 6.2f, 10}, 1, true},
      {"just past the right edge", {11.0f, 0, 10}, 1, false},
      {"big, its middle off to the left", {-40, 0, 10}, 62, true},
      {"round the camera, reaching past the near clip", {0, 0, 0}, 1, true},
  };
  for (const Case& c : cases) cube(c.name, c.at, c.size);
  const std::vector<std::string> got = drawn();
  for (const Case& c : cases) {
    const bool listed = std::find(got.begin(), got.end(), c.name) != got.end();
    EXPECT_EQ(listed, c.seen) << c.name;
  }
}

TEST_F(Seen, ObjectsComeAndGoWithTheCameraAndTheirParents) {
  Object& a = cube("a", {0, 0, 10});
  Object& b = cube("b", {0, 0, -10});
  EXPECT_EQ(drawn(), std::vector<std::string>{"a"});
  camera->transform().setEulerAngles({0, 180, 0});  // turned round
  EXPECT_EQ(drawn(), std::vector<std::string>{"b"});
  Object& holder = h.world().create("holder");
  holder.transform().setPosition({0, 0, 40});
  a.setParent(&holder);  // keeps its world place: still behind
  EXPECT_EQ(drawn(), std::vector<std::string>{"b"});
  holder.transform().setPosition({0, 0, 10});  // takes the child along to (0, 0, -20)
  EXPECT_EQ(drawn(), (std::vector<std::string>{"a", "b"}));
  b.get<MeshRenderer>()->setEnabled(false);
  EXPECT_EQ(drawn(), std::vector<std::string>{"a"});
}

TEST_F(Seen, FarRenderersDrawTheirDistantMesh) {
  const MeshPtr full = primitives::box(glm::vec3(1.0f));
  const MeshPtr light = primitives::box(glm::vec3(1.0f));
  auto place = [&](const char* name, float distance, float distantFrom) {
    MeshFilter& f = *cube(name, {0, 0, distance}).get<MeshFilter>();
    f.mesh = full;
    f.distantMesh = light;
    f.distantFrom = distantFrom;
  };
  place("near", 30.0f, 50.0f);
  place("at the distance", 50.0f, 50.0f);
  place("far", 80.0f, 50.0f);
  place("never light", 800.0f, 0.0f);
  cube("without one", {0, 0, 900});
  auto lightOnes = [&] {
    std::vector<std::string> names;
    for (const VisibleMesh& v : view.collect(h.world(), *camera)) {
      EXPECT_TRUE(v.mesh && *v.mesh);
      if (*v.mesh == light) names.push_back(v.renderer->object().name());
    }
    return names;
  };
  const std::vector<std::string> far{"at the distance", "far"};
  EXPECT_EQ(lightOnes(), far);
  // The distance is the camera's to the mesh's middle, not its depth along
  // the view: turning the camera alone changes nothing.
  camera->transform().setEulerAngles({0, 20, 0});
  EXPECT_EQ(lightOnes(), far);
  camera->transform().setPosition({0, 0, 40});  // come closer: full again
  EXPECT_TRUE(lightOnes().empty());
}

TEST(Frustum, SpheresMeetTheViewOfAMatrix) {
  Harness h;
  screen().width = 800;
  screen().height = 480;
  Camera& cam = h.world().create("cam").add<Camera>();
  cam.transform().setPosition({0, 24, -40});
  cam.transform().setEulerAngles({32, 0, 0});
  const Frustum view = Frustum::of(cam);
  // Where the middle of the screen meets the ground, and where its corners do.
  EXPECT_TRUE(view.meets({cam.screenPointToRay({400, 240}).at(45.0f), 0.0f}));
  for (glm::vec2 corner :
       {glm::vec2(1, 1), glm::vec2(799, 1), glm::vec2(1, 479), glm::vec2(799, 479)}) {
    const Ray r = cam.screenPointToRay(corner);
    EXPECT_TRUE(view.meets({r.at(30.0f), 0.0f}));
    const glm::vec3 outward = glm::normalize(glm::vec3(corner.x - 400, corner.y - 240, 0));
    const glm::vec3 beside = r.at(30.0f) + cam.transform().rotation() * outward * 0.5f;
    EXPECT_FALSE(view.meets({beside, 0.1f})) << corner.x << ", " << corner.y;
    EXPECT_TRUE(view.meets({beside, 0.6f}));
  }
}

}  // namespace
}  // namespace eng::test
