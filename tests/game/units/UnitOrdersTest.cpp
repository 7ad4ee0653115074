// Orders and the area selection.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/audio/SoundManager.h"
#include "game/units/deplacementUniteVolante.h"
#include "tests/game/units/UnitArena.h"

namespace units_test {
namespace {

// Projects objects through the main camera to check which ones a screen rectangle picks, then
// gives move and chase orders to walking and flying units and checks their mode, targets, sounds
// and destination. The selection tests fill the shared control_handlers list by hand, while the
// order tests spawn real units and run frames to let them move.
class AreaSelection : public UnitArena {
 protected:
  AreaSelection() {
    h.step();
    cam = eng::Camera::main();
  }
  // The object carries no unit component: the selection is tested on the list entry and its
  // position alone.
  eng::Object& listed(const char* name, glm::vec3 at) {
    eng::Object& o = h.world().create(name);
    o.transform().setPosition(at);
    ControlObjHandler::control_handlers.push_back(&o);
    return o;
  }
  // Screen point with y counted from the top, as the rectangle's corners are.
  glm::vec2 topDown(const eng::Object& o) const {
    const glm::vec3 s = cam->worldToScreenPoint(o.transform().position());
    // Flips y, because the projection counts it from the bottom: on a screen 600 high, a projected
    // y of 150 becomes 450.
    return {s.x, static_cast<float>(eng::screen().height) - s.y};
  }
  const eng::Camera* cam = nullptr;
};

TEST_F(AreaSelection, ARectangleDraggedAnyWaySelectsTheUnitsInsideEachOnce) {
  eng::Object& a = listed("A", {-5, 0, 0});
  eng::Object& b = listed("B", {5, 0, 0});
  eng::Object& c = listed("C", {30, 0, 20});
  ControlObjHandler::control_handlers.push_back(&a);  // listed twice
  // Stays in the list after its destruction, so the selection has to pass over an entry whose
  // object is gone.
  eng::Object& gone = listed("Gone", {0, 0, 0});
  h.world().destroy(gone);
  h.step();
  const glm::vec2 pa = topDown(a), pb = topDown(b), pc = topDown(c);
  ASSERT_LT(pa.x, pb.x);
  // The rectangle ends 5 to the right of B, so a C more than 20 to the right is sure to lie
  // outside it.
  ASSERT_GT(pc.x, pb.x + 20);
  // Corners just around A and B, and C outside.
  const float left = pa.x - 5, right = pb.x + 5;
  const float top = std::min(pa.y, pb.y) - 5, bottom = std::max(pa.y, pb.y) + 5;
  ASSERT_TRUE(pc.y < top || pc.y > bottom || pc.x > right);
  // The same rectangle given from each of its four corners, so the first corner may be the larger
  // one in x, in y or in both.
  const glm::vec2 corners[4][2] = {{{left, top}, {right, bottom}},
                                   {{right, bottom}, {left, top}},
                                   {{left, bottom}, {right, top}},
                                   {{right, top}, {left, bottom}}};
  for (const auto& corner : corners) {
    SCOPED_TRACE(testing::Message() << corner[0].x << "," << corner[0].y << " to " << corner[1].x
                                    << "," << corner[1].y);
    const auto picked = ControlObjHandler::DetermineInMultiSelect(corner[0], corner[1]);
    // Must stop here on a wrong count, since the next lines read both entries. They come in list
    // order, with A's second listing dropped.
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0], &a);
    EXPECT_EQ(picked[1], &b);
  }
  // A, B, C, A again and Gone: selecting removes neither the duplicate nor the destroyed entry.
  EXPECT_EQ(ControlObjHandler::control_handlers.size(), 5u);  // the list stays as it was
  // Bounds included.
  EXPECT_EQ(ControlObjHandler::DetermineInMultiSelect(pa, pa).size(), 1u);
}

// Behind the camera a projection comes out mirrored onto the screen.
TEST_F(AreaSelection, AUnitBehindTheCameraIsNeverSelected) {
  const eng::Transform& t = cam->transform();
  // 20 behind the camera and a little off its axis.
  eng::Object& behind = listed("Behind", t.position() - 20.0f * t.forward() + glm::vec3(2, -1, 0));
  eng::Object& seen = listed("Seen", {0, 0, 0});
  const glm::vec3 s = cam->worldToScreenPoint(behind.transform().position());
  ASSERT_LT(s.z, 0.0f);
  const float w = static_cast<float>(eng::screen().width);
  const float hgt = static_cast<float>(eng::screen().height);
  // Without this the test could pass merely because the point fell outside the rectangle.
  ASSERT_TRUE(s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= hgt);  // lands on the screen
  // The rectangle covers the whole screen, which leaves depth as the only ground for refusing the
  // unit behind.
  const auto picked = ControlObjHandler::DetermineInMultiSelect({0, 0}, {w, hgt});
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], &seen);
}

class UnitOrders : public UnitArena {};

TEST_F(UnitOrders, AMoveOrderEmptiesTheTargetsAndWalksWhileAFlyingUnitOnlyChangesMode) {
  ControlObjHandler& peon = spawn("Unit", {0, 0, 0});
  ControlObjHandler& heli = spawn("Helicopter", {5, 12, 0});
  ControlObjHandler& foe = spawn("Vehicle", {-10, 0, 0}, 2);
  h.step();
  peon.adversaire.gameObjectRTS = &foe.object();
  peon.adversaire.gameObjectRTS2 = &foe.object();
  // The clock and both target slots start out filled, so that the order's resets can be seen.
  peon.dtAction = 3;
  peon.allerVers({0, 0, 30});
  EXPECT_EQ(peon.mode, Mode::MoveToPosition);
  EXPECT_TRUE(SoundManager::askMovePeon);
  // Checked before the helicopter's order, which raises this same flag.
  EXPECT_FALSE(SoundManager::askMove);
  EXPECT_FALSE(peon.adversaire.gameObjectRTS);
  EXPECT_FALSE(peon.adversaire.gameObjectRTS2);
  EXPECT_EQ(peon.dtAction, 0.0f);
  EXPECT_EQ(peon.lastMouvement, 0.0f);
  EXPECT_NEAR(peon.agent->destination().z, 30.0f, 0.05f);

  const glm::vec3 before = heli.transform().position();
  heli.allerVers({50, 0, 50});
  EXPECT_EQ(heli.mode, Mode::MoveToPosition);
  EXPECT_TRUE(SoundManager::askMove);
  h.runSeconds(1.0);
  // This helicopter was given no deplacementUniteVolante, so the order changes its mode and
  // nothing moves it.
  EXPECT_EQ(heli.transform().position(), before);

  // A unit out of play takes no order but the automatic one.
  peon.actif = false;
  // The first order left MoveToPosition behind; back at Idle, a refused order shows as no change.
  peon.mode = Mode::Idle;
  peon.allerVers({0, 0, -30});
  EXPECT_EQ(peon.mode, Mode::Idle);
  peon.allerVersAuto({0, 0, -30});
  EXPECT_EQ(peon.mode, Mode::MoveToPosition);
}

TEST_F(UnitOrders, AWalkerArrivesAndIdles) {
  ControlObjHandler& u = spawn("Warrior", {0, 0, 0});
  h.step();
  u.allerVers({0, 0, 12});
  h.runSeconds(1.0);
  EXPECT_EQ(u.typeAnimation, 1);  // running
  h.runSeconds(5.0);
  EXPECT_EQ(u.mode, Mode::Idle);
  EXPECT_LT(glm::distance(u.transform().position(), glm::vec3(0, 0, 12)), 2.0f);
  EXPECT_EQ(u.typeAnimation, 0);
  EXPECT_TRUE(u._animation->isPlaying("Idle"));
}

TEST_F(UnitOrders, AFlyingUnitSentAtAnEnemyFliesOverItAtItsOwnHeight) {
  // Starts at 15 while the target is at ground level, so the height checked below can only be the
  // helicopter's own.
  ControlObjHandler& heli = spawn("Helicopter", {0, 15, 0});
  auto& flight = heli.object().add<deplacementUniteVolante>();
  flight.speed = 10;
  ControlObjHandler& foe = spawn("Vehicle", {20, 0, 30}, 2);
  h.step(2);
  heli.allerSurEnemy(&foe.object());
  EXPECT_EQ(heli.mode, Mode::MoveToPosition);
  // No frame runs between the order and these checks, so the target's position is still the one
  // the order read.
  EXPECT_FLOAT_EQ(flight.destinationPosition.x, foe.transform().position().x);
  EXPECT_FLOAT_EQ(flight.destinationPosition.z, foe.transform().position().z);
  EXPECT_FLOAT_EQ(flight.destinationPosition.y, 15.0f);
  EXPECT_FALSE(heli.adversaire.gameObjectRTS);  // it does not fight
}

}  // namespace
}  // namespace units_test
