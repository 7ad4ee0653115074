// Ray casts (from the camera too) and sphere overlaps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::ElementsAre;

LayerMask layers(std::initializer_list<int> ls) {
  LayerMask m;
  for (int l : ls) m.bits |= 1u << l;
  return m;
}

// The match's view: the camera looks down on a ground mesh (layer 12) with a
// unit and a mine trigger on it.
class CameraRays : public testing::Test {
 protected:
  void SetUp() override {
    screen().width = 800;
    screen().height = 480;
    Object& cam = h.world().create("Main Camera");
    cam.setTag("MainCamera");
    camera = &cam.add<Camera>();
    cam.transform().setPosition({0, 30, -20});
    cam.transform().setEulerAngles({60, 0, 0});
    ground = &h.world().create("Terrain");
    ground->setLayer(12);
    ground->add<MeshFilter>().mesh = primitives::plane(200, 8);
    ground->add<MeshCollider>();
    unit = &boxObject(h.world(), "Player2-7", {4, 1, 2}, {2, 2, 2});
    unit->setLayer(9);
    mine = &h.world().create("TriggerMine");
    mine->transform().setPosition({-6, 1, 4});
    auto& s = mine->add<SphereCollider>();
    s.radius = 2;
    s.isTrigger = true;
    physics = &Physics::of(h.world());
    physics->syncTransforms();
  }
  glm::vec2 onScreen(glm::vec3 p) const { return glm::vec2(camera->worldToScreenPoint(p)); }

  Harness h;
  Camera* camera = nullptr;
  Object* ground = nullptr;
  Object* unit = nullptr;
  Object* mine = nullptr;
  Physics* physics = nullptr;
};

TEST_F(CameraRays, AScreenPointHitsWhatIsSeenThere) {
  auto hit = physics->raycastFromScreen(*camera, onScreen({4, 1, 2}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, unit);
  EXPECT_EQ(hit->collider, unit->get<Collider>());
  EXPECT_NEAR(hit->point.y, 2.0f, 0.05f);  // its top face
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit->distance, glm::length(hit->point - glm::vec3(0, 30, -20)), 1e-3f);

  // A trigger is hit like anything else, unless triggers are left out.
  hit = physics->raycastFromScreen(*camera, onScreen({-6, 1, 4}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, mine);
  hit = physics->raycastFromScreen(*camera, onScreen({-6, 1, 4}), Physics::infinity,
                                   Physics::defaultRaycastLayers(), false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, ground);

  // The ground elsewhere, with its upward normal.
  hit = physics->raycastFromScreen(*camera, onScreen({20, 0, 30}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, ground);
  EXPECT_NEAR(hit->point.x, 20.0f, 0.01f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}

TEST_F(CameraRays, AMaskedLayerIsSeenThroughAndDistanceLimits) {
  const glm::vec2 atUnit = onScreen({4, 1, 2});
  auto hit = physics->raycastFromScreen(*camera, atUnit, 500, layers({12}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, ground);  // the ground behind the unit
  EXPECT_FALSE(physics->raycastFromScreen(*camera, atUnit, 500, layers({3})));
  EXPECT_FALSE(physics->raycastFromScreen(*camera, atUnit, 20));  // it is about 33 away
  // Layer 2 is left out of the default ray layers.
  unit->setLayer(2);
  physics->syncTransforms();
  hit = physics->raycastFromScreen(*camera, atUnit);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, ground);
}

// A moved object's collider moves at the next step, or at once when asked.
TEST_F(CameraRays, QueriesSeeCollidersWhereTheLastSyncPutThem) {
  const Ray down{{4, 10, 2}, {0, -1, 0}};
  unit->transform().setPosition({40, 1, 2});
  EXPECT_EQ(physics->raycast(down)->object, unit);
  physics->syncTransforms();
  EXPECT_EQ(physics->raycast(down)->object, ground);
  unit->transform().setPosition({4, 1, 2});
  while (physics->stepCount() == 0) h.step();
  EXPECT_EQ(physics->raycast(down)->object, unit);
}

TEST_F(CameraRays, AllHitsComeNearestFirstEachOnce) {
  const Ray down{{4, 10, 2}, {0, -1, 0}};
  auto hits = physics->raycastAll(down);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, unit);
  EXPECT_NEAR(hits[0].distance, 8.0f, 1e-3f);
  EXPECT_EQ(hits[1].object, ground);
  EXPECT_NEAR(hits[1].distance, 10.0f, 1e-3f);
}

enum class Shape { Box, Sphere, Capsule, ClosedMesh, BodyChild };

std::string shapeName(Shape s) {
  static const char* names[] = {"Box", "Sphere", "Capsule", "ClosedMesh", "BodyChild"};
  return names[static_cast<int>(s)];
}

class RayFromInside : public testing::TestWithParam<Shape> {};

// A ray that starts inside a collider passes out of it and hits the next one.
TEST_P(RayFromInside, IgnoresTheColliderItStartsIn) {
  Harness h;
  Object& around = h.world().create("Around");
  around.transform().setEulerAngles({10, 30, 0});
  switch (GetParam()) {
    case Shape::Box:
      around.add<BoxCollider>().size = {3, 3, 3};
      break;
    case Shape::Sphere:
      around.add<SphereCollider>().radius = 2;
      break;
    case Shape::Capsule:
      around.add<CapsuleCollider>().axis = CapsuleAxis::Z;
      break;
    case Shape::ClosedMesh:
      around.add<MeshFilter>().mesh = primitives::box({3, 3, 3});
      around.add<MeshCollider>();
      break;
    case Shape::BodyChild: {
      around.add<Rigidbody>().isKinematic = true;
      Object& part = h.world().create("Part", &around);
      part.add<BoxCollider>().size = {3, 3, 3};
      break;
    }
  }
  Object& wall = boxObject(h.world(), "Wall", {0, 0, 10}, {10, 10, 1});
  Physics::of(h.world()).syncTransforms();
  auto hit = Physics::of(h.world()).raycast({{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &wall);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  // From outside, the same collider is hit.
  hit = Physics::of(h.world()).raycast({{0, 0, -5}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &around);
}

INSTANTIATE_TEST_SUITE_P(Physics, RayFromInside,
                         testing::Values(Shape::Box, Shape::Sphere, Shape::Capsule,
                                         Shape::ClosedMesh, Shape::BodyChild),
                         [](const auto& info) { return shapeName(info.param); });

// A blast of radius 10: everything inside or touching it, triggers and body
// children included, nothing beyond, nothing on a masked layer.
TEST(Overlaps, SphereFindsWhatIsInsideOrTouchingAndNothingElse) {
  Harness h;
  World& w = h.world();
  Object& inside = boxObject(w, "Inside", {3, 0, 0}, {1, 1, 1});
  boxObject(w, "Around", {0, 0, 0}, {40, 40, 40}, true);  // holds the whole sphere
  boxObject(w, "Touching", {10.5f, 0, 0}, {1, 1, 1});
  boxObject(w, "Outside", {10.6f, 0, 0}, {1, 1, 1});
  boxObject(w, "Corner", {7.5f, 7.5f, 0}, {1, 1, 1});  // centre 10.6 away, corner 9.9
  boxObject(w, "Diagonal", {8, 8, 0}, {1, 1, 1});      // corner 10.6 away, bounds overlap
  Object& masked = boxObject(w, "Masked", {-3, 0, 0}, {1, 1, 1});
  masked.setLayer(4);
  Object& tank = w.create("Tank");
  tank.transform().setPosition({0, -6, 0});
  tank.add<Rigidbody>().useGravity = false;
  boxObject(w, "Turret", {0, -6, 0}, {2, 2, 2}, false, &tank);
  Object& ground = w.create("Ground");
  ground.add<MeshFilter>().mesh = primitives::plane(100);
  ground.transform().setPosition({0, -9.5f, 0});
  ground.add<MeshCollider>();
  Physics& physics = Physics::of(w);
  physics.syncTransforms();

  auto names = [](const std::vector<Ref<Collider>>& cs) {
    std::vector<std::string> out;
    for (auto& c : cs) out.push_back(c->object().name());
    return out;
  };
  LayerMask noFour = LayerMask::all();
  noFour.bits &= ~(1u << 4);
  EXPECT_THAT(names(physics.overlapSphere({0, 0, 0}, 10)),
              ElementsAre("Inside", "Around", "Touching", "Corner", "Masked", "Turret", "Ground"));
  EXPECT_THAT(names(physics.overlapSphere({0, 0, 0}, 10, noFour, false)),
              ElementsAre("Inside", "Touching", "Corner", "Turret", "Ground"));
  const auto found = physics.overlapSphere({0, 0, 0}, 10, noFour);
  EXPECT_EQ(found[4]->attachedRigidbody(), tank.get<Rigidbody>());
  // An object waiting to be destroyed is no longer found.
  w.destroy(inside);
  EXPECT_EQ(names(physics.overlapSphere({0, 0, 0}, 10, noFour)).front(), "Around");
}

}  // namespace
}  // namespace eng::test
