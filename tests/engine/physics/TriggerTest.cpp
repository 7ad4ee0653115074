// Trigger contacts: enter, a stay every step while touching, exit; both sides told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::ElementsAre;

// At 50 frames a second every frame runs exactly one physics step.
constexpr int oneStepPerFrame = 50;

enum class Walker { ColliderOnly, KinematicBody, TriggerOverSolid };

struct WalkCase {
  const char* name;
  Walker walker;
};

class WalkThroughTrigger : public testing::TestWithParam<WalkCase> {};

// A unit 1 wide walks along x through a tree 2 wide, half a unit a step: it
// touches the tree at x = -1.25, -0.75 ... 1.25, six steps.
TEST_P(WalkThroughTrigger, EnterOnceAStayEveryTouchingStepThenExitToBothSides) {
  Harness h(oneStepPerFrame);
  const bool unitIsTrigger = GetParam().walker == Walker::TriggerOverSolid;
  Object& tree = boxObject(h.world(), "Tree", {0, 0, 0}, {2, 2, 2}, !unitIsTrigger);
  Object& unit = boxObject(h.world(), "Unit", {-5.25f, 0, 0}, {1, 1, 1}, unitIsTrigger);
  if (GetParam().walker == Walker::KinematicBody) unit.add<Rigidbody>().isKinematic = true;
  ContactProbe& treeProbe = probeOf(tree);
  ContactProbe& unitProbe = probeOf(unit);

  std::vector<int> staysByStep;
  for (int i = 0; i < 21; ++i) {
    h.step();
    staysByStep.push_back(treeProbe.stays);
    unit.transform().translate({0.5f, 0, 0}, Space::World);
  }
  EXPECT_EQ(stepsOf(h.world()), 21u);
  for (ContactProbe* p : {&treeProbe, &unitProbe}) {
    EXPECT_EQ(p->enters, 1);
    EXPECT_EQ(p->stays, 6);
    EXPECT_EQ(p->exits, 1);
  }
  // The stay comes with the enter in the first touching step.
  EXPECT_EQ(staysByStep[7], 0);
  EXPECT_EQ(staysByStep[8], 1);
  EXPECT_EQ(staysByStep[13], 6);
  EXPECT_EQ(treeProbe.events.front(), "enter Unit");
  EXPECT_EQ(unitProbe.events.front(), "enter Tree");
  EXPECT_EQ(unitProbe.events.back(), "exit Tree");
}

INSTANTIATE_TEST_SUITE_P(Physics, WalkThroughTrigger,
                         testing::Values(WalkCase{"ColliderOnly", Walker::ColliderOnly},
                                         WalkCase{"KinematicBody", Walker::KinematicBody},
                                         WalkCase{"TriggerOverSolid", Walker::TriggerOverSolid}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither side moves: scenery that rests still reports its touching pairs.
TEST(Triggers, Resting_PairsKeepReportingEveryStep) {
  Harness h(oneStepPerFrame);
  ContactProbe& ground = probeOf(boxObject(h.world(), "Ground", {0, -0.5f, 0}, {20, 1, 20}));
  Object& ghost = boxObject(h.world(), "Ghost", {0, 0.4f, 0}, {2, 1, 2}, true);
  ContactProbe& ghostProbe = probeOf(ghost);
  h.step(10);
  EXPECT_EQ(ghostProbe.enters, 1);
  EXPECT_EQ(ghostProbe.stays, 10);
  EXPECT_EQ(ground.stays, 10);
  // Lifted clear, it leaves; put back, it enters again.
  ghost.transform().setPosition({0, 3, 0});
  h.step(3);
  ghost.transform().setPosition({0, 0.4f, 0});
  h.step(3);
  EXPECT_EQ(ghostProbe.exits, 1);
  EXPECT_EQ(ghostProbe.enters, 2);
  EXPECT_EQ(ghostProbe.stays, 13);
}

struct LayerCase {
  const char* name;
  int unitLayer, treeLayer;
  int ignoreA, ignoreB;
  bool reported;
};

class LayerMatrix : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerMatrix, IgnoredPairsGiveNoReport) {
  const LayerCase& c = GetParam();
  Harness h(oneStepPerFrame);
  Physics& physics = Physics::of(h.world());
  physics.ignoreLayerCollision(c.ignoreA, c.ignoreB);
  EXPECT_TRUE(physics.getIgnoreLayerCollision(c.ignoreB, c.ignoreA));  // symmetric
  Object& tree = boxObject(h.world(), "Tree", {0, 0, 0}, {2, 2, 2}, true);
  Object& unit = boxObject(h.world(), "Unit", {0, 0, 0}, {1, 1, 1});
  tree.setLayer(c.treeLayer);
  unit.setLayer(c.unitLayer);
  h.step(3);
  EXPECT_EQ(probeOf(tree).stays, c.reported ? 3 : 0);
  EXPECT_EQ(probeOf(unit).stays, c.reported ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, LayerMatrix,
                         testing::Values(LayerCase{"Ignored", 9, 11, 9, 11, false},
                                         LayerCase{"IgnoredTheOtherWayRound", 11, 9, 9, 11, false},
                                         LayerCase{"OneLayerWithItself", 10, 10, 10, 10, false},
                                         LayerCase{"OtherPairsStillMeet", 9, 12, 9, 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fallen building moves to a layer that units do not meet: they leave it at
// the next step, and meet it again once the pair is allowed again.
TEST(Triggers, LayerChangesApplyAtTheNextStep) {
  Harness h(oneStepPerFrame);
  Physics& physics = Physics::of(h.world());
  physics.ignoreLayerCollision(0, 0);
  Object& building = boxObject(h.world(), "Building", {0, 0, 0}, {4, 4, 4}, true);
  building.setLayer(5);
  ContactProbe& unit = probeOf(boxObject(h.world(), "Unit", {1, 0, 0}, {1, 1, 1}));
  h.step(2);
  building.setLayer(0);
  EXPECT_EQ(unit.stays, 2);
  h.step(2);
  EXPECT_EQ(unit.exits, 1);
  EXPECT_EQ(unit.stays, 2);
  physics.ignoreLayerCollision(0, 0, false);
  EXPECT_FALSE(physics.getIgnoreLayerCollision(0, 0));
  h.step();
  EXPECT_EQ(unit.enters, 2);
  EXPECT_THROW(physics.ignoreLayerCollision(0, 32), std::out_of_range);
}

enum class SwitchOff { DisableCollider, HideObject, DestroyObject };

struct SwitchOffCase {
  const char* name;
  SwitchOff how;
  bool unitTold;  // the switched-off side hears of it when its object is still in play
};

class SwitchedOffCollider : public testing::TestWithParam<SwitchOffCase> {};

TEST_P(SwitchedOffCollider, LeavesEveryContactAndGetsNoMoreStays) {
  const SwitchOffCase& c = GetParam();
  Harness h(oneStepPerFrame);
  // A long unit touching two triggers apart from each other.
  Object& mine = boxObject(h.world(), "TriggerMine", {0, 0, 0}, {2, 2, 2}, true);
  Object& tree = boxObject(h.world(), "Tree", {0, 0, 3.5f}, {1, 1, 1}, true);
  Object& unit = boxObject(h.world(), "Unit", {0, 0, 1.5f}, {1, 1, 6});
  ContactProbe& unitProbe = probeOf(unit);
  h.step(3);
  ASSERT_EQ(probeOf(mine).stays, 3);
  ASSERT_EQ(unitProbe.stays, 6);  // two triggers

  switch (c.how) {
    case SwitchOff::DisableCollider:
      unit.get<BoxCollider>()->setEnabled(false);
      break;
    case SwitchOff::HideObject:
      unit.setActive(false);
      break;
    case SwitchOff::DestroyObject:
      h.world().destroy(unit);
      break;
  }
  h.step(4);  // a destroyed object goes at the end of the first of these frames
  for (Object* partner : {&mine, &tree}) {
    EXPECT_EQ(probeOf(*partner).exits, 1) << partner->name();
    EXPECT_EQ(probeOf(*partner).stays, 3) << partner->name();
  }
  if (c.how == SwitchOff::DestroyObject) return;
  EXPECT_EQ(unitProbe.exits, c.unitTold ? 2 : 0);
  EXPECT_EQ(unitProbe.stays, 6);
  // Switched on again, it enters anew.
  unit.get<BoxCollider>()->setEnabled(true);
  unit.setActive(true);
  h.step();
  EXPECT_EQ(probeOf(mine).enters, 2);
  EXPECT_EQ(unitProbe.enters, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, SwitchedOffCollider,
    testing::Values(SwitchOffCase{"DisableCollider", SwitchOff::DisableCollider, true},
                    SwitchOffCase{"HideObject", SwitchOff::HideObject, false},
                    SwitchOffCase{"DestroyObject", SwitchOff::DestroyObject, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An object destroyed before the step hears nothing more, and nothing is told about it.
TEST(Triggers, NoReportsToOrAboutAnObjectDestroyedThisFrame) {
  Harness h(oneStepPerFrame);
  ContactProbe& tree = probeOf(boxObject(h.world(), "Tree", {0, 0, 0}, {2, 2, 2}, true));
  Object& unit = boxObject(h.world(), "Unit", {0, 0, 0}, {1, 1, 1});
  std::vector<std::string> unitEvents;  // the unit is gone after the frame
  probeOf(unit).mirror = &unitEvents;
  h.world().destroy(unit);
  h.step();
  EXPECT_TRUE(unitEvents.empty());
  EXPECT_TRUE(tree.events.empty());
}

// An arrow that removes itself on contact: with two steps in a frame, the
// second reports nothing more to it; its target still hears of it in full.
TEST(Triggers, AHookThatDestroysItsObjectEndsItsReports) {
  Harness h(25);  // two steps a frame
  Object& arrow = boxObject(h.world(), "Arrow", {0, 0, 0}, {0.2f, 0.2f, 1}, true);
  ContactProbe& arrowProbe = probeOf(arrow);
  std::vector<std::string> arrowEvents, afterEvents;  // the arrow is gone after the frame
  arrowProbe.mirror = &arrowEvents;
  arrowProbe.whenEntered = [](ContactProbe& self, Collider&) {
    self.world().destroy(self.object());
  };
  arrow.add<ContactProbe>().mirror = &afterEvents;  // after the one that destroys it
  ContactProbe& unit = probeOf(boxObject(h.world(), "Unit", {0, 0, 0}, {1, 2, 1}));
  h.step();
  EXPECT_EQ(stepsOf(h.world()), 2u);
  EXPECT_THAT(arrowEvents, ElementsAre("enter Unit"));
  EXPECT_TRUE(afterEvents.empty());
  EXPECT_THAT(unit.events, ElementsAre("enter Arrow", "stay Arrow", "exit Arrow"));
}

// Two probes on one tree: the first removes the second, which hears nothing.
TEST(Triggers, AComponentDestroyedByAHookGetsNothingMore) {
  Harness h(oneStepPerFrame);
  Object& tree = boxObject(h.world(), "Tree", {0, 0, 0}, {2, 2, 2}, true);
  ContactProbe& first = probeOf(tree);
  ContactProbe& second = tree.add<ContactProbe>();
  std::vector<std::string> secondEvents;  // the component is gone after the frame
  second.mirror = &secondEvents;
  first.whenEntered = [&second](ContactProbe& self, Collider&) { self.world().destroy(second); };
  boxObject(h.world(), "Unit", {0, 0, 0}, {1, 1, 1});
  h.step();
  EXPECT_EQ(first.stays, 1);
  EXPECT_TRUE(secondEvents.empty());
}

// A tree's behaviour may start switched off and switch itself on at a contact;
// a failing hook is logged and the other side is still told.
TEST(Triggers, DisabledComponentsHearContactsAndFailuresAreLogged) {
  Harness h(oneStepPerFrame);
  LogCapture log;
  Object& tree = boxObject(h.world(), "Tree", {0, 0, 0}, {2, 2, 2}, true);
  ContactProbe& treeProbe = probeOf(tree);
  treeProbe.setEnabled(false);
  treeProbe.whenEntered = [](ContactProbe& self, Collider&) { self.setEnabled(true); };
  Object& unit = boxObject(h.world(), "Unit", {0, 0, 0}, {1, 1, 1});
  probeOf(unit).throwOnEnter = true;
  h.step();
  EXPECT_TRUE(treeProbe.enabled());
  EXPECT_EQ(treeProbe.stays, 1);
  EXPECT_EQ(probeOf(unit).stays, 1);
  EXPECT_TRUE(log.contains("ContactProbe#triggerEnter failed: boom"));
}

// Colliders on children of a rigid body belong to it: contacts reach the
// collider's own object and the body's object, and name the body's object.
TEST(Triggers, ChildCollidersReportToTheirObjectAndTheBodysObject) {
  Harness h(oneStepPerFrame);
  Object& archer = h.world().create("Archer");
  archer.transform().setPosition({-3, 0, 0});
  ContactProbe& archerProbe = probeOf(archer);
  Rigidbody& body = archer.add<Rigidbody>();
  body.isKinematic = true;
  Object& bow = boxObject(h.world(), "Bow", {-3, 0, 0}, {1, 1, 1}, false, &archer);
  Object& zone = boxObject(h.world(), "Zone", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, true, &archer);
  ContactProbe& tree = probeOf(boxObject(h.world(), "Tree", {0, 0, 0}, {2, 2, 2}, true));
  EXPECT_EQ(bow.get<BoxCollider>()->attachedRigidbody(), &body);
  EXPECT_EQ(&zone.get<BoxCollider>()->owner(), &archer);
  h.step();
  EXPECT_EQ(tree.enters, 0);
  archer.transform().setPosition({0, 0, 0});  // both children come along
  h.step();
  EXPECT_THAT(tree.events, ElementsAre("enter Bow", "stay Bow", "enter Zone", "stay Zone"));
  EXPECT_EQ(probeOf(bow).enters, 1);
  EXPECT_EQ(archerProbe.enters, 2);  // for the bow and for the zone
  EXPECT_EQ(probeOf(zone).stays, 1);
}

}  // namespace
}  // namespace eng::test
