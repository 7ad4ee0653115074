// Construction: orders paid at once, the placement ghost and its colours, the
// confirm, the rising building and the finished one, the construction menu,
// the camera's flight home and demolition.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/audio/SoundManager.h"
#include "game/match/Buildabled.h"
#include "game/match/GestionBatiment.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/PhysicsLayers.h"
#include "tests/support/Harness.h"

namespace {

// The scene's root object of that name (a model's nodes carry the kinds' names too).
eng::Object* rootNamed(eng::World& world, const std::string& name) {
  // Entries can be null, and an object waiting for its destruction still stands in the list, so
  // both are passed over.
  for (eng::Object* root : world.roots())
    if (root && root->name() == name && !root->destroyPending()) return root;
  return nullptr;
}

// The standing building of a kind, whatever it is called (a registered building takes a new name).
eng::Object* buildingOfKind(eng::World& world, int32_t typeObjet) {
  // Returns the first match of any team, so a test that relies on it needs a world without another
  // building of that kind.
  for (eng::Object* root : world.roots())
    if (root && !root->destroyPending())
      if (auto* b = root->get<ControlBatimentHandler>(); b && b->typeObjet == typeObjet)
        return root;
  return nullptr;
}

// A flat walkable yard with the headquarters at (0, 0, 25), a tree at
// (-20, 0, -20), a slab of ground off the navigation mesh at x 50 to 70 and
// the ghost, seen straight from above.
class Construction : public ::testing::Test {
 protected:
  void SetUp() override {
    // The statics are set before the scene loads, and a frame runs before the manager is asked for
    // its ghost.
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 5;
    h_.load("ConstructionYard");
    h_.step();
    manager_ = h_.component<GestionJeu>("GestionJeu");
    ASSERT_TRUE(manager_);
    manager_->stopWorker();
    ghostObject_ = manager_->buildable.get();
    ASSERT_TRUE(ghostObject_);
    ghost_ = ghostObject_->get<Buildabled>();
    ASSERT_TRUE(ghost_);
  }

  glm::vec2 screenPointOf(glm::vec3 world) const {
    const glm::vec3 s = eng::Camera::main()->worldToScreenPoint(world);
    return {s.x, s.y};
  }

  // Orders a Hute and leads the ghost to a point of the ground.
  void orderHuteAt(glm::vec3 where) {
    GestionJeu::ressourceOR = 1000;
    GestionJeu::ressourceBOIS = 1000;
    manager_->construireHute();
    // A fatal check in a helper leaves the helper alone; the calling test goes on, which is why
    // several tests check the ghost's state again themselves.
    ASSERT_EQ(GestionJeu::BuildBat, 1);
    in_.moveMouse(screenPointOf(where));
    h_.step(30);  // more than five physics steps on the spot
  }

  int countNamed(const char* name) {
    int n = 0;
    for (eng::Object* root : h_.world().roots())
      if (root && root->name() == name && !root->destroyPending()) ++n;
    return n;
  }

  eng::test::Harness h_{60};
  // Feeds pointer and keys into the world of h_, so it has to be declared after it.
  eng::InputInjector in_{h_.world()};
  GestionJeu* manager_ = nullptr;
  eng::Object* ghostObject_ = nullptr;
  Buildabled* ghost_ = nullptr;
};

TEST_F(Construction, AnOrderNeedsTheWholeCostAndPaysItAtOnce) {
  struct Case {
    int32_t kind;
    int32_t gold, wood;
    bool accepted;
  };
  // Each price is tried at its edge: kind 1 costs 180 gold and 50 wood, so 179 or 49 is refused
  // and the exact sum leaves 0 of both. Kind 9 does not exist and is refused however rich the
  // player is.
  const Case cases[] = {
      {1, 179, 50, false},  {1, 180, 49, false}, {1, 180, 50, true},     {2, 204, 50, false},
      {2, 205, 50, true},   {3, 250, 59, false}, {3, 250, 60, true},     {4, 205, 50, true},
      {5, 299, 150, false}, {5, 300, 150, true}, {9, 5000, 5000, false},
  };
  for (const Case& c : cases) {
    // An accepted order leaves its kind in BuildBat and the ghost visible, so both are put back
    // before the next row, or they would tell of the earlier order.
    GestionJeu::BuildBat = 0;
    GestionJeu::ressourceOR = c.gold;
    GestionJeu::ressourceBOIS = c.wood;
    ghostObject_->setActive(false);
    manager_->construire(c.kind);
    EXPECT_EQ(GestionJeu::BuildBat, c.accepted ? c.kind : 0) << "kind " << c.kind;
    EXPECT_EQ(ghostObject_->activeSelf(), c.accepted) << "kind " << c.kind;
    EXPECT_EQ(GestionJeu::ressourceOR, c.accepted ? 0 : c.gold) << "kind " << c.kind;
    EXPECT_EQ(GestionJeu::ressourceBOIS, c.accepted ? 0 : c.wood) << "kind " << c.kind;
  }
}

TEST_F(Construction, AnOrderMovesTheTutorialOnFromItsOwnStepAndPostponesTheVideoOffer) {
  struct Case {
    int32_t kind, before, after;
  };
  // A hut moves the tutorial from 9 to 10, the sawmill from 11 to 12 and the forge from 12 to 13.
  // The same order at another step, and the tower and the chaudron, leave it alone.
  const Case cases[] = {{1, 9, 10}, {1, 10, 10}, {2, 11, 12}, {2, 9, 9},
                        {3, 9, 9},  {4, 12, 13}, {5, 12, 12}};
  for (const Case& c : cases) {
    GestionJeu::BuildBat = 0;
    GestionJeu::ressourceOR = 1000;
    GestionJeu::ressourceBOIS = 1000;
    StoredData::tutorial = c.before;
    // An offer due in 2 is pushed back to 5, while the 60 below stays: an order makes the wait at
    // least 5 and does not shorten it.
    manager_->waitBeforePanelAds = 2;
    manager_->construire(c.kind);
    EXPECT_EQ(StoredData::tutorial, c.after) << "kind " << c.kind << " at step " << c.before;
    EXPECT_EQ(manager_->waitBeforePanelAds, 5) << "kind " << c.kind;
  }
  manager_->waitBeforePanelAds = 60;
  manager_->construire(1);
  EXPECT_EQ(manager_->waitBeforePanelAds, 60) << "a later offer stays where it is";
}

TEST_F(Construction, HutsAndTowersCountAtTheOrderAndAPlacementCannotBeAbandoned) {
  // Taken before the orders, because the scene may already hold some of each.
  const int32_t huts = GestionJeu::nbHute, towers = GestionJeu::nbTower;
  GestionJeu::ressourceOR = 10000;
  GestionJeu::ressourceBOIS = 10000;
  manager_->inverserMenuConstruction();
  ASSERT_TRUE(GestionJeu::menuConstructionActif);
  manager_->construireTower();
  EXPECT_FALSE(GestionJeu::menuConstructionActif) << "the order closes the menu";
  EXPECT_EQ(GestionJeu::nbTower, towers + 1) << "counted before anything stands";
  const int32_t gold = GestionJeu::ressourceOR;
  // A second order during a placement must change nothing: the gold, the hut count and the kind
  // being placed are all compared with their values before the call.
  manager_->construireHute();
  manager_->inverserMenuConstruction();
  EXPECT_EQ(GestionJeu::BuildBat, 3) << "the tower is still being placed";
  EXPECT_EQ(GestionJeu::ressourceOR, gold);
  EXPECT_EQ(GestionJeu::nbHute, huts);
  EXPECT_FALSE(GestionJeu::menuConstructionActif) << "nor does the menu open";

  // The placement is dropped by hand, so that the refusal below comes from the hut limit and not
  // from a building still in hand.
  GestionJeu::BuildBat = 0;
  GestionJeu::nbHute = GestionJeu::nbHuteMaxi;
  manager_->construireHute();
  EXPECT_EQ(GestionJeu::BuildBat, 0) << "no more huts than nbHuteMaxi";
  manager_->construireHute();
}

TEST_F(Construction, ASecondUniqueBuildingCannotBeOrderedWhileTheFirstRises) {
  struct Case {
    // Lambdas without captures turn into plain function pointers, which lets the table name a
    // different member call in each row.
    void (*order)(GestionJeu&);
    int32_t* flag;
    const char* finished;
  };
  const Case cases[] = {
      {[](GestionJeu& m) { m.construireSawMill(); }, &GestionJeu::sawmill, "SawHill"},
      {[](GestionJeu& m) { m.construireForge(); }, &GestionJeu::forge, "Forge"},
      {[](GestionJeu& m) { m.construireChaudron(); }, &GestionJeu::chaudron, "Chaudron"}};
  // The three buildings go up 15 units apart, at x -20, -5 and 10, so that one does not stand in
  // the way of the next.
  glm::vec3 spot{-20, 0, 5};
  for (const Case& c : cases) {
    GestionJeu::ressourceOR = 10000;
    GestionJeu::ressourceBOIS = 10000;
    c.order(*manager_);
    in_.moveMouse(screenPointOf(spot));
    h_.step(30);
    ASSERT_TRUE(GestionJeu::cleanArea) << c.finished;
    manager_->ConfirmBuild();
    // The flag is set by the rising building in its own first frame and not by the order, so one
    // frame has to pass before it is read.
    h_.step();
    EXPECT_EQ(*c.flag, 1) << c.finished << ": taken from the rise's first frame";
    const int32_t gold = GestionJeu::ressourceOR;
    // Gold is plentiful and BuildBat is back at 0 by now, so the flag is what is left to refuse
    // this second order.
    c.order(*manager_);
    EXPECT_EQ(GestionJeu::ressourceOR, gold) << c.finished;
    EXPECT_EQ(GestionJeu::BuildBat, 0) << c.finished;
    spot.x += 15;
  }
}

TEST_F(Construction, TheGhostIsGreenOnlyOnFreeWalkableGround) {
  struct Case {
    const char* what;
    glm::vec3 at;
    bool buildable;
  };
  // The points beside the tree and the headquarters lie 2 and 3 units from their centres, where
  // the ghost's footprint overlaps them. The last row returns to open ground to show that a red
  // ghost recovers.
  const Case cases[] = {
      {"open ground", {0, 0, -5}, true},
      {"on a tree", {-20, 0, -18}, false},
      {"on the headquarters", {0, 0, 22}, false},
      {"ground off the navigation mesh", {60, 0, 0}, false},
      {"open ground again", {15, 0, -10}, true},
  };
  orderHuteAt({0, 0, -5});
  for (const Case& c : cases) {
    in_.moveMouse(screenPointOf(c.at));
    // Half a second of frames, because the ghost turns green after a run of ground contacts and
    // not at the first one.
    h_.step(30);
    EXPECT_NEAR(ghostObject_->transform().position().x, c.at.x, 0.5f) << c.what;
    EXPECT_NEAR(ghostObject_->transform().position().z, c.at.z, 0.5f) << c.what;
    EXPECT_EQ(ghost_->buildable, c.buildable) << c.what;
    EXPECT_EQ(GestionJeu::cleanArea, c.buildable) << c.what << ": a desktop follows the ghost";
    // The colour has to agree with buildable: half transparent green where the hut may stand, half
    // transparent red elsewhere.
    const glm::vec4 colour = ghostObject_->getInChildren<eng::MeshRenderer>()->material.color;
    EXPECT_EQ(colour, c.buildable ? glm::vec4(0, 1, 0, 0.5f) : glm::vec4(1, 0, 0, 0.5f)) << c.what;
  }
  // The ghost's layer meets what stands in the way, never a projectile.
  const eng::Physics& physics = eng::Physics::of(h_.world());
  EXPECT_EQ(ghostObject_->layer(), layer::Placement);
  for (int other : {layer::Default, layer::Team1, layer::Team2, layer::Ground})
    EXPECT_FALSE(physics.getIgnoreLayerCollision(layer::Placement, other)) << other;
  for (int other : {layer::Projectile1, layer::Projectile2})
    EXPECT_TRUE(physics.getIgnoreLayerCollision(layer::Placement, other)) << other;
  // The last spot is free: a refused confirm on the tree first, then the placement.
  in_.moveMouse(screenPointOf({-20, 0, -18}));
  h_.step(30);
  manager_->ConfirmBuild();
  EXPECT_EQ(GestionJeu::BuildBat, 1) << "refused on the tree";
  EXPECT_EQ(countNamed("HuteTmp"), 0);
}

TEST_F(Construction, SpaceReturnAndOnADesktopTheMouseButtonConfirm) {
  struct Case {
    const char* what;
    bool phone;
    int key;  // 0: the main mouse button instead
    bool placed;
  };
  const Case cases[] = {{"Space", false, eng::KeyCode::Space, true},
                        {"Return", false, eng::KeyCode::Return, true},
                        {"the mouse button", false, 0, true},
                        {"Space on a phone", true, eng::KeyCode::Space, true},
                        {"a finger on a phone", true, 0, false}};
  // The spots lie 12 units apart from x -25 to 23, so that a hut placed by an earlier row does not
  // block the next.
  float x = -25;
  for (const Case& c : cases) {
    eng::screen().hasOnScreenKeyboard = c.phone;
    const glm::vec3 spot{x, 0, -5};
    x += 12;
    orderHuteAt(spot);
    GestionJeu::cleanArea = true;  // a phone learns it at the top of the screen
    if (c.key != 0)
      in_.keyPress(c.key);
    else
      in_.click(screenPointOf(spot));
    h_.step(3);
    EXPECT_EQ(GestionJeu::BuildBat, c.placed ? 0 : 1) << c.what;
    // The last row leaves its hut unplaced; without this the order would stay pending.
    GestionJeu::BuildBat = 0;
  }
  // The screen is shared state, so the phone setting is taken back by hand.
  eng::screen().hasOnScreenKeyboard = false;
  // Four of the five rows place a hut, and the whole loop lasts under three seconds, so none has
  // finished rising and lost this name.
  EXPECT_EQ(countNamed("HuteTmp"), 4);
}

TEST_F(Construction, ANewOrdersGhostStartsRedWhereverTheLastOneWasGreen) {
  orderHuteAt({0, 0, -5});
  ASSERT_TRUE(GestionJeu::cleanArea);
  // The confirm hides a green ghost. The pointer then moves to the tree while nothing is being
  // placed, so the next order starts with a state that belongs to another spot.
  manager_->ConfirmBuild();
  in_.moveMouse(screenPointOf({-20, 0, -18}));  // onto the tree
  h_.step(2);
  manager_->construireHute();
  // One frame is too short to gather new contacts, so a green ghost here could only come from the
  // last placement.
  h_.step();
  EXPECT_FALSE(ghost_->buildable) << "the last place's contacts do not count here";
  EXPECT_FALSE(GestionJeu::cleanArea);
  // The confirm is tried at once, in the moment when a state kept from the first hut would let a
  // second one stand on the tree.
  in_.keyPress(eng::KeyCode::Space);
  h_.step(2);
  EXPECT_EQ(GestionJeu::BuildBat, 1) << "no hut on the tree";
  EXPECT_EQ(countNamed("HuteTmp"), 1) << "only the first one";
}

TEST_F(Construction, TheGhostTurnsGreenAfterMoreThanFiveGroundContactsInARow) {
  orderHuteAt({0, 0, -5});
  ASSERT_TRUE(ghost_->buildable);
  eng::Collider* tree = h_.find("SapinPrefab1")->getInChildren<eng::Collider>(true);
  eng::Collider* ground = h_.find("Ground")->get<eng::Collider>();
  // The contacts are fed by hand with no frame in between, so the count is exact: the tree sets it
  // to 0, five ground contacts leave the ghost red and the sixth turns it green.
  ghost_->onTriggerStay(*tree);
  EXPECT_EQ(ghost_->colliderOK, 0) << "any other contact starts the count again";
  for (int i = 0; i < 5; ++i) ghost_->onTriggerStay(*ground);
  ghost_->onUpdate();
  EXPECT_FALSE(ghost_->buildable) << "five are not enough";
  ghost_->onTriggerStay(*ground);
  ghost_->onUpdate();
  EXPECT_TRUE(ghost_->buildable);
}

TEST_F(Construction, ThePointerInTheTopFifthLeavesTheGhostWhereItStands) {
  orderHuteAt({0, 0, -5});
  const glm::vec3 before = ghostObject_->transform().position();
  // Screen heights count from the bottom, so the top fifth begins at 0.8 of the height. The test
  // looks one pixel to either side of that line.
  const float top = 0.8f * static_cast<float>(eng::screen().height);
  // The pointer also moves sideways, to the column of x 10, so a ghost that still followed it
  // would be seen to move.
  in_.moveMouse({screenPointOf({10, 0, -5}).x, top + 1});
  h_.step(5);
  EXPECT_EQ(ghostObject_->transform().position(), before);
  // buildPos holds the ground position as x and z, so its second value is compared with z and not
  // with the height.
  EXPECT_EQ(GestionJeu::buildPos, glm::vec2(before.x, before.z));
  EXPECT_TRUE(GestionJeu::cleanArea);
  in_.moveMouse({screenPointOf({10, 0, -5}).x, top - 1});
  h_.step(5);
  EXPECT_NE(ghostObject_->transform().position(), before) << "just below it the ghost follows";
}

TEST_F(Construction, OnAPhoneTheConfirmButtonShowsAndOnlyThePointerAtTheTopTellsTheGhostsPlace) {
  eng::screen().hasOnScreenKeyboard = true;
  // Cleared before the order, so that a true value at the end must come from the pointer reaching
  // the top and not from an earlier placement.
  GestionJeu::cleanArea = false;
  orderHuteAt({0, 0, -5});
  EXPECT_TRUE(manager_->btnConfirm && manager_->btnConfirm->activeSelf());
  EXPECT_TRUE(ghost_->buildable);
  EXPECT_FALSE(GestionJeu::cleanArea) << "not yet told: the finger is on the map";
  in_.moveMouse({400, 470});  // the finger on the confirm button at the top
  h_.step(2);
  EXPECT_TRUE(GestionJeu::cleanArea);
  manager_->ConfirmBuild();
  EXPECT_FALSE(manager_->btnConfirm->activeSelf());
  EXPECT_FALSE(ghostObject_->activeSelf());
  eng::screen().hasOnScreenKeyboard = false;
}

TEST_F(Construction, AConfirmedHuteRisesAndIsReplacedByTheFinishedOneWhichRaisesTheCap) {
  // The order itself moves the tutorial at step 9 and not at 10, so the change to 11 below belongs
  // to the confirm.
  StoredData::tutorial = 10;
  orderHuteAt({10, 0, -10});
  in_.keyPress(eng::KeyCode::Space);
  h_.step(2);
  EXPECT_EQ(GestionJeu::BuildBat, 0);
  EXPECT_FALSE(ghostObject_->activeSelf());
  EXPECT_EQ(StoredData::tutorial, 11);
  eng::Object* rising = rootNamed(h_.world(), "HuteTmp");
  ASSERT_TRUE(rising);
  auto* rise = rising->get<GestionBatiment>();
  ASSERT_TRUE(rise);
  // The second value of buildPos is the z of the ground, which is why it is compared with z here.
  EXPECT_NEAR(rising->transform().position().x, GestionJeu::buildPos.x, 1e-4f);
  EXPECT_NEAR(rising->transform().position().z, GestionJeu::buildPos.y, 1e-4f);
  EXPECT_LT(rising->transform().position().y, -6) << "sunk by the template's depth";
  const float first = rising->transform().position().y;
  // Half of the hut's 15 seconds. The rise is even and ends at ground level, so half way up the
  // height is half the starting depth.
  h_.runSeconds(7.5);
  EXPECT_GT(rising->transform().position().y, first);
  EXPECT_NEAR(rising->transform().position().y, first / 2, 0.2f) << "half way at half the time";
  EXPECT_EQ(buildingOfKind(h_.world(), 1), nullptr);

  // Read while the hut is still rising, because the cap goes up when the finished one takes its
  // place.
  const int32_t cap = GestionJeu::nbPersoMaxi;
  // With the 7.5 seconds before, this makes 15.5, just past the end of the rise.
  h_.runSeconds(8);
  EXPECT_EQ(countNamed("HuteTmp"), 0);
  eng::Object* hut = buildingOfKind(h_.world(), 1);
  ASSERT_TRUE(hut);
  EXPECT_NEAR(hut->transform().position().x, GestionJeu::buildPos.x, 1e-4f);
  EXPECT_NEAR(hut->transform().position().y, 0.1f, 1e-4f);
  auto* obstacle = hut->get<eng::NavMeshObstacle>();
  ASSERT_TRUE(obstacle) << "units walk round it";
  EXPECT_TRUE(obstacle->isActiveAndEnabled());
  EXPECT_EQ(GestionJeu::nbPersoMaxi, cap + 15);
}

TEST(RisingBuilding, EachKindIsReplacedByItsFinishedBuildingAndTheUniqueOnesSetTheirFlags) {
  struct Case {
    const char* rising;
    const char* finished;
    int32_t typeObjet;
    // Null for the hut and the tower, which may be built many times and have no flag. For the
    // others, flag is set while the building rises and finishedFlag when it stands.
    int32_t* flag;
    bool* finishedFlag;
  };
  const Case cases[] = {
      {"BatimentPrefab/HuteTmp", "Hute", 1, nullptr, nullptr},
      {"BatimentPrefab/SawHillTmp", "SawHill", 2, &GestionJeu::sawmill,
       &GestionJeu::sawMillTerminer},
      {"BatimentPrefab/TowerTmp", "Tower", 3, nullptr, nullptr},
      {"BatimentPrefab/ForgeTmp", "Forge", 4, &GestionJeu::forge, &GestionJeu::forgeTerminer},
      {"BatimentPrefab/ChaudronTmp", "Chaudron", 5, &GestionJeu::chaudron,
       &GestionJeu::chaudronTerminer},
  };
  for (const Case& c : cases) {
    // The flags are static, so each kind gets a reset match and a world of its own; otherwise a
    // finished building of one row could be taken for that of the next.
    GestionJeu::ResetPartie();
    GestionJeu::isVillageStatic = false;
    eng::test::Harness h{50};
    eng::Object& rising = h.world().instantiate(eng::Template::load(c.rising));
    // Copied now, because the rising object is destroyed when it finishes and the reference must
    // not be used after that.
    const std::string name = rising.name();
    rising.transform().setPosition({12, -6, 7});
    rising.transform().setEulerAngles({0, 90, 0});
    auto* rise = rising.get<GestionBatiment>();
    ASSERT_TRUE(rise) << c.rising;
    // A number no other object carries here, so finding it on the finished building shows that it
    // was handed over.
    rise->numeroBatiment = 42;
    EXPECT_LT(rise->profondeur, 0) << c.rising;
    EXPECT_GE(rise->time4Build, 10) << c.rising;
    EXPECT_EQ(GestionBatiment::nameOf(rise->prefab4End), c.finished);
    // Kept in a local for the same reason as the name: the component goes away together with the
    // rising object.
    const float time = rise->time4Build;
    h.step();
    if (c.flag) {
      EXPECT_EQ(*c.flag, 1) << c.rising;
      EXPECT_FALSE(*c.finishedFlag) << c.rising;
    }
    // The frame already run and the extra tenth of a second carry the rise just past its end.
    h.runSeconds(time + 0.1);
    eng::Object* done = buildingOfKind(h.world(), c.typeObjet);
    ASSERT_TRUE(done) << c.rising;
    EXPECT_EQ(rootNamed(h.world(), name), nullptr) << c.rising;
    EXPECT_NEAR(done->transform().position().x, 12, 1e-4f);
    EXPECT_NEAR(done->transform().position().y, 0.1f, 1e-4f);
    EXPECT_NEAR(done->transform().eulerAngles().y, 90, 0.01f) << "turned like the rise";
    auto* building = done->get<ControlBatimentHandler>();
    ASSERT_TRUE(building);
    EXPECT_TRUE(done->get<eng::NavMeshObstacle>()) << c.finished << " blocks the way";
    EXPECT_EQ(building->typeObjet, c.typeObjet);
    EXPECT_EQ(building->numeroBatiment, 42);
    if (c.finishedFlag) {
      EXPECT_TRUE(*c.finishedFlag) << c.rising;
    }
  }
}

TEST(RisingBuilding, InTheOwnVillageItTakesThreeSecondsLongerAndLeavesNothing) {
  GestionJeu::ResetPartie();
  GestionJeu::isVillageStatic = true;
  eng::test::Harness h{50};
  eng::Object& rising = h.world().instantiate(eng::Template::load("BatimentPrefab/HuteTmp"));
  // The template's own time, read before the object can vanish. In the village the rise lasts 3
  // seconds longer, so it must still be there 1 second past this time and gone at 3.5.
  const float time = rising.get<GestionBatiment>()->time4Build;
  h.runSeconds(time + 1);
  EXPECT_TRUE(rootNamed(h.world(), "HuteTmp")) << "still rising";
  h.runSeconds(2.5);
  EXPECT_EQ(rootNamed(h.world(), "HuteTmp"), nullptr);
  EXPECT_EQ(buildingOfKind(h.world(), 1), nullptr);
}

TEST_F(Construction, TheOwnVillageOrdersForNothingAndConfirmingPlacesNothing) {
  GestionJeu::isVillageStatic = true;
  // Exactly the price of a hut, so the order would be affordable anywhere, and charging any part
  // of it would show below.
  GestionJeu::ressourceOR = 180;
  GestionJeu::ressourceBOIS = 50;
  const int32_t huts = GestionJeu::nbHute;
  manager_->construireHute();
  EXPECT_EQ(GestionJeu::BuildBat, 1);
  EXPECT_EQ(GestionJeu::ressourceOR, 180);
  EXPECT_EQ(GestionJeu::ressourceBOIS, 50);
  EXPECT_EQ(GestionJeu::nbHute, huts);
  in_.moveMouse(screenPointOf({10, 0, -10}));
  h_.step(30);
  // The ground has to be free, or the empty result after the confirm would prove nothing about the
  // village.
  ASSERT_TRUE(GestionJeu::cleanArea);
  manager_->ConfirmBuild();
  h_.step();
  EXPECT_EQ(GestionJeu::BuildBat, 0);
  EXPECT_EQ(countNamed("HuteTmp"), 0);
}

TEST_F(Construction, TheMenuOpenedFarFromTheCampStartsTheFlightHome) {
  struct Case {
    glm::vec3 offset;  // camera from the headquarters
    bool flies;
  };
  // The limits are strict and differ by side: the flight starts beyond 122 to the right, 50 in
  // front, and 100 to the left or behind. Each pair of rows lies one unit apart, such as 123 and
  // 122.
  const Case cases[] = {
      {{123, 30, 0}, true},  {{122, 30, 0}, false},  {{0, 30, 51}, true},   {{0, 30, 50}, false},
      {{-101, 30, 0}, true}, {{-100, 30, 0}, false}, {{0, 30, -101}, true}, {{0, 30, -100}, false},
  };
  eng::Object* camera = manager_->myCamera.get();
  const glm::vec3 qg = manager_->QG->transform().position();
  for (const Case& c : cases) {
    // No frame runs in this loop, so nothing ends a flight that an earlier row started; it has to
    // be cleared by hand.
    manager_->isReturnToVillage = false;
    GestionJeu::menuConstructionActif = false;
    camera->transform().setPosition(qg + c.offset);
    manager_->inverserMenuConstruction();
    EXPECT_TRUE(GestionJeu::menuConstructionActif);
    EXPECT_EQ(manager_->isReturnToVillage, c.flies) << c.offset.x << ", " << c.offset.z;
    // Closes the menu again through the same toggle, which must work wherever the camera stands.
    manager_->inverserMenuConstruction();
  }
}

TEST_F(Construction, TheTwoMenusCloseEachOtherAndThePanel) {
  GestionJeu::AfficherInfoBatiment = true;
  manager_->inverserMenuOrc();
  EXPECT_TRUE(GestionJeu::menuOrcActif);
  EXPECT_FALSE(GestionJeu::AfficherInfoBatiment);
  manager_->inverserMenuConstruction();
  EXPECT_TRUE(GestionJeu::menuConstructionActif);
  EXPECT_FALSE(GestionJeu::menuOrcActif);
  // A placement is pretended by its number alone. It holds back the construction menu but not the
  // training menu, so the two toggles have to be checked apart.
  GestionJeu::BuildBat = 2;
  manager_->inverserMenuOrc();
  EXPECT_TRUE(GestionJeu::menuOrcActif) << "the training menu opens while a building is placed";
  EXPECT_FALSE(GestionJeu::menuConstructionActif);
  manager_->inverserMenuConstruction();
  EXPECT_FALSE(GestionJeu::menuConstructionActif) << "but not the construction menu";
  GestionJeu::BuildBat = 0;
  // The training menu was left open above, so a toggle that still worked after the end would close
  // it.
  GestionJeu::fin = 1;
  manager_->inverserMenuOrc();
  EXPECT_TRUE(GestionJeu::menuOrcActif) << "a match that has ended toggles nothing";
}

TEST_F(Construction, DemolishingPutsTheBuildingDownWithoutRefundButNeverTheHeadquarters) {
  eng::Object& hut = h_.world().instantiate(eng::Template::load("BatimentPrefab/Hute"),
                                            glm::vec3(20, 0, -20), glm::quat(1, 0, 0, 0));
  // The new hut needs its first frames to be counted among the team's buildings before the count
  // is taken.
  h_.step(2);
  const int32_t standing = GestionJeu::nbBatimentEquipe1;
  const int32_t gold = GestionJeu::ressourceOR;

  // The headquarters is tried first, with its panel open: the call must leave both the building
  // and the panel as they are.
  GestionJeu::BatimentActif = manager_->QG;
  GestionJeu::AfficherInfoBatiment = true;
  manager_->deleteBatiment();
  h_.step();
  EXPECT_TRUE(manager_->QG) << "the headquarters stands";
  EXPECT_TRUE(GestionJeu::AfficherInfoBatiment) << "and its panel stays";

  GestionJeu::BatimentActif = &hut;
  // Cleared so that the request for the click sound can come from this call and from nothing
  // earlier.
  SoundManager::askClic2 = false;
  manager_->deleteBatiment();
  EXPECT_FALSE(GestionJeu::AfficherInfoBatiment);
  EXPECT_TRUE(SoundManager::askClic2);
  h_.step();
  EXPECT_EQ(buildingOfKind(h_.world(), 1), nullptr);
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, standing - 1);
  EXPECT_EQ(GestionJeu::ressourceOR, gold) << "nothing is refunded";
}

TEST_F(Construction, DemolishingFromThePanelOfABuildingGoneSinceOnlyClosesThePanel) {
  // A building can go in two ways while its panel is open: its object is destroyed, or its life is
  // below 0 and it stays in the world while it sinks.
  for (const bool destroyed : {true, false}) {
    eng::Object& hut = h_.world().instantiate(eng::Template::load("BatimentPrefab/Hute"),
                                              glm::vec3(20, 0, -20), glm::quat(1, 0, 0, 0));
    h_.step(2);
    GestionJeu::BatimentActif = &hut;
    GestionJeu::AfficherInfoBatiment = true;
    manager_->BatimentCanvas->setActive(true);
    if (destroyed) {
      h_.world().destroy(hut);
    } else {
      hut.get<ControlBatimentHandler>()->vie = -1;  // fallen, sinking
    }
    h_.step();
    // Taken after the building has gone, so the comparison below shows that demolishing a ruin
    // does not count it a second time.
    const int32_t standing = GestionJeu::nbBatimentEquipe1;
    manager_->deleteBatiment();
    EXPECT_FALSE(GestionJeu::AfficherInfoBatiment) << "destroyed " << destroyed;
    EXPECT_FALSE(manager_->BatimentCanvas->activeSelf()) << "destroyed " << destroyed;
    // The reference can be used in this case alone; in the other one the object went away with the
    // frame above.
    if (!destroyed) {
      EXPECT_FALSE(hut.destroyPending()) << "the ruin sinks on as it was";
      h_.step();
      EXPECT_EQ(GestionJeu::nbBatimentEquipe1, standing);
      h_.world().destroy(hut);
      h_.step();
    }
  }
}

// The flight home from (200, 58, 60), twice as far from the origin as its end
// (100, 29, 30), so that its first step at 60 frames a second is 0.1 of the way.
struct Flight {
  glm::vec3 firstStep;
  glm::vec3 afterHalfASecond;
  double endsAt;  // seconds
};

Flight flyHome(int fps) {
  GestionJeu::ResetPartie();
  eng::test::Harness h{fps};
  eng::Object& camera = h.world().create("Main Camera");
  // The camp and the camera exist under these names before the manager runs its first frame, since
  // the flight needs both.
  h.world().create("BAT-CAMP").transform().setPosition({65, 0, 74});
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
  h.step();
  m.stopWorker();
  camera.transform().setPosition({200, 58, 60});
  m.isReturnToVillage = true;
  Flight f{};
  int frames = 0;
  // Sixty seconds of match time is the limit, so a flight that does not end fails the checks on
  // its position instead of running for ever.
  while (m.isReturnToVillage && frames < fps * 60) {
    h.step();
    ++frames;
    if (frames == 1) f.firstStep = camera.transform().position();
    // The rates used are all even, so half of one is a whole number of frames: 30 at 60 frames a
    // second, 2 at 4.
    if (frames == fps / 2) f.afterHalfASecond = camera.transform().position();
  }
  f.endsAt = static_cast<double>(frames) / fps;
  const glm::vec3 end = camera.transform().position();
  EXPECT_NEAR(end.x, 100, 1) << fps << " fps";
  EXPECT_NEAR(end.z, 30, 1) << fps << " fps";
  EXPECT_EQ(end.y, 30) << fps << " fps";
  return f;
}

TEST(CameraFlight, IsTheSameFlightAtAnyFrameRateAndAlwaysEnds) {
  const Flight reference = flyHome(60);
  // A tenth of the 100 units in x takes 200 to 190, a tenth of the 30 in z takes 60 to 57. The
  // height jumps to 30 at once.
  EXPECT_NEAR(reference.firstStep.x, 190, 1e-3f) << "0.1 of the way in a frame";
  EXPECT_NEAR(reference.firstStep.z, 57, 1e-3f);
  EXPECT_EQ(reference.firstStep.y, 30);
  // Frames up to a third of a second: a longer one is clamped.
  for (const int fps : {30, 20, 10, 4}) {
    const Flight f = flyHome(fps);
    EXPECT_NEAR(f.afterHalfASecond.x, reference.afterHalfASecond.x, 1) << fps << " fps";
    EXPECT_NEAR(f.afterHalfASecond.z, reference.afterHalfASecond.z, 1) << fps << " fps";
    // The end is seen at a frame's edge, so a slow rate may report it up to one frame late: at 4
    // frames a second the tolerance is 0.25 plus 0.05.
    EXPECT_NEAR(f.endsAt, reference.endsAt, 1.0 / fps + 0.05) << fps << " fps";
  }
}

TEST(CameraFlight, APauseHoldsTheCameraAndAMissingCampEndsTheFlight) {
  GestionJeu::ResetPartie();
  eng::test::Harness h{60};
  eng::Object& camera = h.world().create("Main Camera");
  eng::Object& qg = h.world().create("BAT-CAMP");
  GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
  h.step();
  m.stopWorker();
  camera.transform().setPosition({200, 30, 60});
  m.isReturnToVillage = true;
  h.world().time().setTimeScale(0);
  h.step(10);
  EXPECT_EQ(camera.transform().position(), glm::vec3(200, 30, 60));
  h.world().time().setTimeScale(1);
  // The camp goes away in the middle of the flight; the flag must drop, or the camera would be
  // left flying towards nothing.
  h.world().destroy(qg);
  h.step(2);
  EXPECT_FALSE(m.isReturnToVillage);
}

// A whole placement in a campaign map with the mouse: the order, the ghost led
// by the pointer to free ground by the camp, the key that confirms, the rise
// and the finished hut that raises the cap and blocks the way.
TEST(ConstructionInALevel, AHuteOrderedPlacedAndRisenStandsInTheCampaignMap) {
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  eng::test::Harness h{60};
  h.load("Niveau2");
  h.step(2);
  GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_TRUE(m);
  eng::Object* ghost = m->buildable.get();
  ASSERT_TRUE(ghost && ghost->get<Buildabled>());
  EXPECT_FALSE(ghost->activeSelf()) << "hidden until an order";
  GestionJeu::ressourceOR = 1000;
  GestionJeu::ressourceBOIS = 1000;
  m->inverserMenuConstruction();
  m->construireHute();
  ASSERT_EQ(GestionJeu::BuildBat, 1);
  ASSERT_TRUE(ghost->activeSelf());

  // The first spot in front of the camp where the ghost turns green.
  eng::InputInjector in(h.world());
  const glm::vec3 camp = m->QG->transform().position();
  const eng::Camera* camera = eng::Camera::main();
  bool found = false;
  // Up to eight spots are tried, the nearer row first, because the map's own trees and buildings
  // decide where a hut fits.
  for (float dz : {-12.0f, -22.0f}) {
    for (float dx : {-24.0f, -12.0f, 12.0f, 24.0f}) {
      const glm::vec3 s = camera->worldToScreenPoint(camp + glm::vec3(dx, 0, dz));
      // Points behind the camera have no use, and from 0.8 of the height up the ghost no longer
      // follows the pointer; 0.75 keeps a margin below that.
      if (s.z <= 0 || s.y > 0.75f * static_cast<float>(eng::screen().height)) continue;
      in.moveMouse({s.x, s.y});
      h.step(30);
      // An assignment, not a comparison: the result is kept for the outer loop and for the check
      // after it.
      if ((found = ghost->get<Buildabled>()->buildable)) break;
    }
    if (found) break;
  }
  ASSERT_TRUE(found) << "no free ground in front of the camp";
  // The place and the cap are copied before the click on the button, so that both can be compared
  // when the hut stands.
  const glm::vec2 place = GestionJeu::buildPos;
  const int32_t cap = GestionJeu::nbPersoMaxi;

  // A click on a button of the screen is for the button: the training menu
  // opens, the ghost stays where it was led and nothing is placed under it.
  const float s = eng::screen().height / 480.0f;
  // The button's place is given for a screen 480 high and scaled to the real one. The click lands
  // while a hut is in hand, when a click on the ground would confirm it.
  in.click({696 * s, 34 * s});
  h.step(3);
  EXPECT_TRUE(GestionJeu::menuOrcActif);
  EXPECT_EQ(GestionJeu::BuildBat, 1);
  EXPECT_EQ(GestionJeu::buildPos, place);
  m->inverserMenuOrc();

  in.keyPress(eng::KeyCode::Space);
  h.step(2);
  EXPECT_EQ(GestionJeu::BuildBat, 0);
  EXPECT_FALSE(ghost->activeSelf());
  ASSERT_TRUE(rootNamed(h.world(), "HuteTmp"));
  // One second more than a hut needs to rise.
  h.runSeconds(16);
  EXPECT_EQ(rootNamed(h.world(), "HuteTmp"), nullptr);
  eng::Object* hut = nullptr;
  // The map may hold other huts, so the kind, the team and the place must all agree. The place is
  // compared on the ground alone, since the finished hut stands slightly above it.
  for (eng::Object* root : h.world().roots())
    if (root && !root->destroyPending())
      if (auto* b = root->get<ControlBatimentHandler>();
          b && b->typeObjet == 1 && b->numeroEquipe == 1 &&
          glm::distance(glm::vec2(root->transform().position().x, root->transform().position().z),
                        place) < 1e-3f)
        hut = root;
  ASSERT_TRUE(hut) << "the finished hut stands where the ghost was";
  EXPECT_EQ(GestionJeu::nbPersoMaxi, cap + 15);
  auto* obstacle = hut->get<eng::NavMeshObstacle>();
  ASSERT_TRUE(obstacle);
  EXPECT_TRUE(obstacle->isActiveAndEnabled());
  m->stopWorker();
}

}  // namespace

// A hill takes no building: the ghost is red over it and where its footprint
// reaches the hill's foot, green again on the open ground beyond, and a tap
// there sees through the hill's trigger to the ground.
TEST(ConstructionInALevel, TheGhostIsRedOverAHillAndOnItsEdgeAndGreenBeyond) {
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  eng::test::Harness h{60};
  h.load("Niveau2");
  h.step(2);
  GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_TRUE(m);
  eng::Object* hill = rootNamed(h.world(), "Colline");
  ASSERT_TRUE(hill);
  // The layer lets the pointer's ray pass through the hill to the ground, while the hill's trigger
  // still meets the ghost and turns it red.
  EXPECT_EQ(hill->layer(), layer::IgnoreRaycast);
  eng::Object* ghost = m->buildable.get();
  ASSERT_TRUE(ghost);
  GestionJeu::ressourceOR = 1000;
  GestionJeu::ressourceBOIS = 1000;
  m->inverserMenuConstruction();
  m->construireHute();
  ASSERT_EQ(GestionJeu::BuildBat, 1);

  // The camera over the hill, as the player would look at it.
  const eng::Transform& t = hill->transform();
  const glm::vec3 centre = t.position();
  eng::Camera* camera = eng::Camera::main();
  ASSERT_TRUE(camera);
  // Fifty up and 50 / tan 60, about 28.9, back: a camera pitched 60 degrees down then looks
  // straight at the hill's centre.
  camera->object().transform().setPosition(centre +
                                           glm::vec3(0, 50, -50 / std::tan(glm::radians(60.0f))));
  h.step(2);
  eng::InputInjector in(h.world());
  struct Case {
    const char* what;
    glm::vec3 local;  // in the model's units: its foot lies within 10 of its centre
    bool buildable;
  };
  // At 9.2 the ghost's centre is still within the foot of 10, close to its edge; at 16 the whole
  // footprint has to be clear of it.
  const Case cases[] = {
      {"on the crown", {0, 0, 0}, false},
      {"the footprint over the foot's edge", {0, 0, 9.2f}, false},
      {"open ground beyond", {0, 0, 16}, true},
  };
  for (const Case& c : cases) {
    // The point is turned and scaled with the hill and then aimed at on the ground, at height 0,
    // because that is where the ray is expected to land.
    const glm::vec3 at = t.transformPoint(c.local);
    const glm::vec3 s = camera->worldToScreenPoint({at.x, 0, at.z});
    in.moveMouse({s.x, s.y});
    h.step(30);
    EXPECT_EQ(ghost->get<Buildabled>()->buildable, c.buildable) << c.what;
    EXPECT_NEAR(ghost->transform().position().x, at.x, 1.0f)
        << c.what << ": the ray meets the ground";
  }
}
