// The small scene behaviours: a spinner, the vertex colouring, timed and
// immediate removal, the ground clamp of construction dust, scene groups and
// the menu's screenshot key.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "game/effects/DeleteAfter.h"
#include "game/effects/DeleteOnStart.h"
#include "game/effects/GestionParticuleConstruction.h"
#include "game/effects/Rotate.h"
#include "game/effects/Screenshot.h"
#include "game/effects/Vertex.h"
#include "game/effects/qb_Group.h"
#include "tests/support/Harness.h"

namespace {

// The strict "after two seconds" check below needs this. With a step such as 0.02 the rounding of
// each addition could move the limit by a frame.
constexpr float kExactFrame = 1.0f / 64.0f;  // sums of it are exact in 32-bit floats

TEST(DeleteAfter, ZeroGoesInTheFirstFrameAndTwoInTheFirstFrameAfterTwoSeconds) {
  eng::test::Harness h;
  eng::World& w = h.world();
  eng::Object& now = w.create("Now");
  now.add<DeleteAfter>().timeBeforeDelete = 0.0f;
  eng::Object& later = w.create("Later");
  later.add<DeleteAfter>().timeBeforeDelete = 2.0f;
  // The references are taken while both objects exist. After a removal `now` and `later` would
  // dangle, while a Ref can still be asked whether its object is gone.
  eng::Ref<eng::Object> nowRef = &now, laterRef = &later;
  w.step(kExactFrame);
  EXPECT_TRUE(nowRef.empty());
  // The step above was frame 1, so the loop ends at frame 128, and 128 / 64 is 2.0 s. An object
  // with a limit of 2 must outlive this moment, so the age has to exceed the limit and not merely
  // equal it.
  for (int frame = 2; frame <= 128; ++frame) w.step(kExactFrame);  // exactly 2 s so far
  EXPECT_FALSE(laterRef.empty()) << "at 2 s, not yet";
  w.step(kExactFrame);
  EXPECT_TRUE(laterRef.empty());
}

TEST(DeleteOnStart, TheObjectGoesAsItStarts) {
  eng::test::Harness h;
  eng::Object& o = h.world().create("Gone");
  o.add<DeleteOnStart>();
  eng::Ref<eng::Object> ref = &o;
  h.step();
  EXPECT_TRUE(ref.empty());
}

TEST(Rotate, TurnsByTheSameAngleEachFrameWhateverTheFrameLength) {
  struct Case {
    bool x, y, z;
    glm::vec3 axis;  // the one turned about
  };
  for (const Case& c : {Case{true, false, false, {1, 0, 0}}, Case{false, true, false, {0, 1, 0}},
                        Case{false, false, true, {0, 0, 1}}}) {
    // Both lengths share one expected angle. A turn scaled by the frame time would give different
    // results for 0.1 s and 0.01 s.
    for (float frame : {1.0f / 10.0f, 1.0f / 100.0f}) {
      eng::test::Harness h;
      Rotate& r = h.world().create("Spinner").add<Rotate>();
      r.X = c.x;
      r.Y = c.y;
      r.Z = c.z;
      r.speed = 10.0f;
      for (int i = 0; i < 3; ++i) h.world().step(frame);
      // Speed counts degrees per frame: 3 frames at 10 make 30.
      const glm::quat expected = glm::angleAxis(glm::radians(30.0f), c.axis);
      const glm::quat got = r.transform().rotation();
      // A quaternion and its negative are the same rotation, so the sign of the dot product is
      // dropped. Unit quaternions of equal rotation then give 1.
      EXPECT_NEAR(std::abs(glm::dot(got, expected)), 1.0f, 1e-5f) << c.axis.x << c.axis.y << frame;
    }
  }
}

TEST(Rotate, TurnsAboutItsOwnAxesInTheOrderXYZ) {
  eng::test::Harness h;
  Rotate& r = h.world().create("Spinner").add<Rotate>();
  // A quarter turn about z first makes the object's own x and y axes differ from the world's. From
  // an unturned start, a first turn about the world's x axis would look the same as one about its
  // own.
  r.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  r.X = r.Y = true;
  r.speed = 90.0f;
  const glm::quat start = r.transform().rotation();
  h.step();
  // Factors multiplied on the right turn about the object's own axes, so x comes first and y then
  // follows the axis that the x turn has already moved. Swapping the two factors gives another
  // rotation, which is what pins the order.
  const glm::quat expected = start * glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  EXPECT_NEAR(std::abs(glm::dot(r.transform().rotation(), expected)), 1.0f, 1e-5f);
}

TEST(Vertex, ColoursRunFromRedToGreenByHeightClamped) {
  struct Case {
    float y;
    glm::vec4 color;
  };
  // The colour is (1 - y, y, 0, 1) with y held between 0 and 1. A height of 0.25 gives red 0.75
  // and green 0.25, while -2 and 3 end up at the pure colours of 0 and 1.
  const Case cases[] = {{-2.0f, {1, 0, 0, 1}},         {0.0f, {1, 0, 0, 1}},
                        {0.25f, {0.75f, 0.25f, 0, 1}}, {0.5f, {0.5f, 0.5f, 0, 1}},
                        {1.0f, {0, 1, 0, 1}},          {3.0f, {0, 1, 0, 1}}};
  auto mesh = std::make_shared<eng::Mesh>();
  // One vertex a case, in the same order, so that colour i can be compared with case i.
  for (const Case& c : cases) mesh->positions.push_back({0.0f, c.y, 0.0f});
  eng::test::Harness h;
  eng::Object& o = h.world().create("Coloured");
  eng::MeshFilter& filter = o.add<eng::MeshFilter>();
  filter.mesh = mesh;
  o.add<Vertex>();
  h.step();
  // An assertion that stops the test, because the lines below tell the copy and the original
  // apart.
  ASSERT_NE(filter.mesh, mesh) << "a coloured copy, the shared mesh untouched";
  EXPECT_TRUE(mesh->colors.empty());
  ASSERT_EQ(filter.mesh->colors.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    for (int k = 0; k < 4; ++k)
      EXPECT_FLOAT_EQ(filter.mesh->colors[i][k], cases[i].color[k]) << "y " << cases[i].y;
  h.step();
  EXPECT_EQ(filter.mesh->colors.size(), std::size(cases)) << "nothing more per frame";
}

TEST(GestionParticuleConstruction, StaysOnTheGroundWhileItsBuildingRises) {
  eng::test::Harness h;
  eng::Object& building = h.world().create("Rising");
  building.transform().setPosition({4.0f, -6.5f, 7.0f});
  eng::Object& dust = h.world().create("Dust", &building);
  // With the building at -6.5 this local height of 0.5 would put the dust at -6 in the world.
  dust.transform().setLocalPosition({1.0f, 0.5f, 2.0f});
  dust.add<GestionParticuleConstruction>();
  // The last height matters as much as the buried ones. At 0 the dust would stand at 0.5, yet 0 is
  // expected, so the height is set to the ground and not just kept from sinking below it.
  for (float y : {-6.5f, -3.0f, 0.0f}) {
    building.transform().setPosition({4.0f, y, 7.0f});
    h.step();
    // x and z still follow the parent: 4 + 1 = 5 and 7 + 2 = 9.
    EXPECT_EQ(dust.transform().position(), glm::vec3(5.0f, 0.0f, 9.0f)) << y;
  }
}

TEST(GestionParticuleConstruction, EveryRisingBuildingRaisesItsDustOnTheGround) {
  for (const char* kind : {"Hute", "SawHill", "Tower", "Forge", "Chaudron"}) {
    eng::test::Harness h;
    // Each kind is placed with its root 6 below the ground, so dust that merely followed its
    // parent would normally be buried too.
    eng::Object& rising =
        h.world().instantiate(eng::Template::load(std::string("BatimentPrefab/") + kind + "Tmp"),
                              {3, -6, 4}, glm::quat(1, 0, 0, 0));
    // The lookup goes by the child's name, so renaming it in a template fails here even if the
    // behaviour still works.
    eng::Object* dust = rising.child("ParticuleConstruction");
    ASSERT_NE(dust, nullptr) << kind;
    EXPECT_NE(dust->get<GestionParticuleConstruction>(), nullptr);
    h.step();
    EXPECT_EQ(dust->transform().position().y, 0.0f) << kind;
  }
}

TEST(qb_Group, AddObjectKeepsTheWorldPlaceAndCleanUpRemovesTheGroup) {
  eng::test::Harness h;
  eng::Object& groupObject = h.world().create("Group");
  groupObject.transform().setPosition({10, 0, 0});
  // The group is moved and turned so that keeping the local numbers instead of the world place
  // would show. Local (1, 2, 3) under this group would land near (13, 2, -1).
  groupObject.transform().setEulerAngles({0, 90, 0});
  qb_Group& group = groupObject.add<qb_Group>();
  eng::Object& member = h.world().create("Member");
  member.transform().setPosition({1, 2, 3});
  group.AddObject(member);
  EXPECT_EQ(member.parent(), &groupObject);
  const glm::vec3 at = member.transform().position();
  // A small tolerance is needed, since the place goes through the group's rotation and rounds on
  // the way.
  EXPECT_NEAR(glm::distance(at, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  group.Hide();
  group.Freeze();
  EXPECT_FALSE(group.visible);
  EXPECT_TRUE(group.frozen);
  group.Show();
  group.UnFreeze();
  EXPECT_TRUE(group.visible);
  EXPECT_FALSE(group.frozen);
  // Only the group is cleaned up explicitly. The member must go with it because AddObject made it
  // a child, and the result is read after a step has let the removal take place.
  eng::Ref<eng::Object> memberRef = &member;
  group.CleanUp();
  h.step();
  EXPECT_TRUE(memberRef.empty());
}

TEST(Screenshot, PSavesTerraseInTheDataFolderAndLogsTheFile) {
  eng::test::Harness h;
  h.world().create("Shooter").add<Screenshot>();
  // Taking the requests also empties the list, which belongs to no world. Anything left from
  // before would spoil the count of exactly one below.
  eng::Graphics::takeScreenshotRequests();
  eng::LogCapture log;
  eng::InputInjector in(h.world());
  in.keyPress(eng::KeyCode::P);
  // Several frames let the injected key arrive and be handled. They also show that one press asks
  // for one picture, not one a frame.
  h.step(3);
  const std::vector<std::string> shots = eng::Graphics::takeScreenshotRequests();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(std::filesystem::path(shots[0]), h.dataDir() / "terrase.png");
  EXPECT_TRUE(log.contains(shots[0]));
}

}  // namespace
