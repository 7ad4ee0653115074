// Training: orders paid at once join one queue bounded by the population cap;
// the tick counts the front entry down and delivers it beside the headquarters.
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

// A manager with a camp at (40, 0, 60), the manager turned a quarter about y.
class Training : public ::testing::Test {
 protected:
  // ResetPartie leaves niveau alone, so it is set here. The first step starts the proximity
  // worker, which these tests do not need, so it is stopped straight after. The cap is 0 after a
  // reset and has to be raised before an order can pass; setting it after the step also means that
  // the first frame cannot change it.
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 5;
    h_.world().create("BAT-CAMP").transform().setPosition({40, 0, 60});
    eng::Object& holder = h_.world().create("GestionJeu");
    holder.transform().setEulerAngles({0, 90, 0});
    manager_ = &holder.add<GestionJeu>();
    // Peons and tanks are the units these tests see delivered; the test with the broken template
    // sets the warrior's itself.
    manager_->peon = eng::Template::load("PrefabsPerso/Peon");
    manager_->tank = eng::Template::load("PrefabsPerso/Tank");
    h_.step();
    manager_->stopWorker();
    GestionJeu::nbPersoMaxi = 15;
    GestionJeu::ressourceOR = 100000;
    GestionJeu::ressourceBOIS = 100000;
  }

  // Units ordered but not yet delivered, summed over the nine kinds.
  static int32_t queued() {
    return GestionJeu::nbPeon + GestionJeu::nbWarrior + GestionJeu::nbArcher + GestionJeu::nbBrut +
           GestionJeu::nbGort + GestionJeu::nbTank + GestionJeu::nbSpy + GestionJeu::nbMage +
           GestionJeu::nbKaz;
  }

  // Looks at root objects and leaves out those already marked for destruction. The null check is
  // needed because the list of roots may hold empty slots.
  int unitsNamed(const char* name) {
    int n = 0;
    for (eng::Object* root : h_.world().roots())
      if (root && root->name() == name && !root->destroyPending()) ++n;
    return n;
  }

  eng::test::Harness h_{50};
  // Owned by the world in h_, so it must not be deleted here.
  GestionJeu* manager_ = nullptr;
};

TEST_F(Training, UnitsAlreadyOrderedCountAgainstTheCap) {
  // Ten living units and five orders make 15, exactly the cap, so the sixth order is refused
  // although nothing has been delivered.
  GestionJeu::nbPersoEquipe1 = 10;
  for (int i = 0; i < 5; ++i) manager_->ajouterEntraintementPeon();
  EXPECT_EQ(GestionJeu::nbPeon, 5);
  EXPECT_EQ(GestionJeu::listEntraintement.size(), 5u);
  const int32_t gold = GestionJeu::ressourceOR;
  // Cleared after the five accepted orders, so that a click seen below could come from the refused
  // one alone.
  SoundManager::askClic1 = false;
  manager_->ajouterEntraintementWarrior();
  EXPECT_EQ(GestionJeu::nbWarrior, 0) << "the sixth is refused before any is delivered";
  EXPECT_EQ(GestionJeu::ressourceOR, gold);
  EXPECT_FALSE(SoundManager::askClic1) << "refused without a click";
}

TEST_F(Training, AnOrderNeedsTheWholeCostAndTakesItsKindsTime) {
  // The gold and wood are the whole purse, not just the price. An accepted case holds exactly the
  // cost and must end at 0; a refused one is a single unit short and must keep everything, as with
  // 135 gold and 19 wood for kind 2.
  struct Case {
    int32_t kind;
    int32_t gold, wood;
    bool accepted;
    int32_t ticks;
    int32_t* count;
  };
  const Case cases[] = {
      {0, 75, 0, true, 15, &GestionJeu::nbPeon},     {0, 74, 0, false, 0, &GestionJeu::nbPeon},
      {1, 200, 0, true, 30, &GestionJeu::nbWarrior}, {2, 135, 19, false, 0, &GestionJeu::nbArcher},
      {2, 135, 20, true, 30, &GestionJeu::nbArcher}, {3, 400, 20, true, 45, &GestionJeu::nbBrut},
      {4, 1000, 100, true, 60, &GestionJeu::nbGort}, {5, 2250, 100, true, 120, &GestionJeu::nbTank},
      {6, 224, 0, false, 0, &GestionJeu::nbSpy},     {6, 225, 0, true, 30, &GestionJeu::nbSpy},
      {7, 2400, 50, true, 120, &GestionJeu::nbMage}, {8, 2000, 50, true, 120, &GestionJeu::nbKaz},
  };
  // Orders of kind 2 and above carry this number in their queue entry, while kinds 0 and 1 carry
  // 0.
  StoredData::numeroPerso = 7;
  for (const Case& c : cases) {
    // Emptying the queue makes front() the order under test. The counters of earlier kinds are
    // left standing, but they add up to eight at most, below the cap of 15.
    GestionJeu::listEntraintement.clear();
    *c.count = 0;
    GestionJeu::ressourceOR = c.gold;
    GestionJeu::ressourceBOIS = c.wood;
    manager_->entrainer(c.kind);
    EXPECT_EQ(*c.count, c.accepted ? 1 : 0) << "kind " << c.kind << " for " << c.gold;
    EXPECT_EQ(GestionJeu::ressourceOR, c.accepted ? 0 : c.gold) << "kind " << c.kind;
    EXPECT_EQ(GestionJeu::ressourceBOIS, c.accepted ? 0 : c.wood) << "kind " << c.kind;
    ASSERT_EQ(GestionJeu::listEntraintement.size(), c.accepted ? 1u : 0u) << "kind " << c.kind;
    if (!c.accepted) continue;
    const Entrainement& e = GestionJeu::listEntraintement.front();
    EXPECT_EQ(e.typePerso, c.kind);
    EXPECT_EQ(e.tempsEntraintement, c.ticks) << "kind " << c.kind;
    EXPECT_EQ(e.tempsEntraintementMax, c.ticks) << "kind " << c.kind;
    EXPECT_EQ(e.numeroPerso, c.kind >= 2 ? 7 : 0) << "kind " << c.kind;
  }
  GestionJeu::ressourceOR = 100000;
  manager_->entrainer(9);
  EXPECT_EQ(GestionJeu::ressourceOR, 100000) << "no such kind";

  // Starts below 5, so the check can tell that the order raised it.
  manager_->waitBeforePanelAds = 1;
  manager_->ajouterEntraintementSpy();
  EXPECT_EQ(manager_->waitBeforePanelAds, 5) << "an order postpones the video offer";
}

TEST_F(Training, APeonIsDeliveredAtTheSixteenthTickBesideTheCampTurnedLikeTheManager) {
  manager_->ajouterEntraintementPeon();
  // A peon takes 15 ticks: the fifteenth brings the count to 0 and the next one delivers, hence no
  // unit yet after this loop.
  for (int tick = 1; tick <= 15; ++tick) manager_->GestionBatiment();
  EXPECT_EQ(unitsNamed("Peon"), 0);
  EXPECT_EQ(GestionJeu::listEntraintement.front().tempsEntraintement, 0);
  manager_->GestionBatiment();
  EXPECT_TRUE(GestionJeu::listEntraintement.empty());
  EXPECT_EQ(GestionJeu::nbPeon, 0);
  eng::Object* peon = h_.find("Peon");
  ASSERT_TRUE(peon);
  const glm::vec3 at = peon->transform().position();
  // The camp stands at (40, 0, 60): the unit appears 18 before it along z, at a whole offset of 0
  // to 9 along x.
  EXPECT_EQ(at.z, 60 - 18);
  EXPECT_GE(at.x, 40);
  EXPECT_LE(at.x, 49);
  EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(at.x))) << "a whole step along x";
  // Ninety degrees is the turn that SetUp gave the object holding the manager.
  EXPECT_NEAR(peon->transform().eulerAngles().y, 90, 0.01f);
}

TEST_F(Training, DebugSpeedDeliversAPeonAtItsFirstTickAndATankAtItsSecond) {
  // The factor shortens the times in whole numbers: 15 / 10 gives 1 and 120 / 10 gives 12. The
  // deliveries fit a tick that also takes off 10: the peon's 1 drops below zero at once, the
  // tank's 12 goes to 2 and then below zero.
  manager_->accelerer = 10;
  manager_->ajouterEntraintementPeon();
  manager_->ajouterEntraintementTank();
  EXPECT_EQ(GestionJeu::listEntraintement.front().tempsEntraintement, 1);
  EXPECT_EQ(GestionJeu::listEntraintement.back().tempsEntraintement, 12);
  manager_->GestionBatiment();
  EXPECT_EQ(unitsNamed("Peon"), 1);
  // The tank's first tick, since the front entry alone counts down and the peon held that place
  // until the call before.
  manager_->GestionBatiment();
  EXPECT_EQ(unitsNamed("Tank"), 0);
  manager_->GestionBatiment();
  EXPECT_EQ(unitsNamed("Tank"), 1);
  EXPECT_EQ(queued(), 0);
}

TEST_F(Training, TheFrontWaitsWhileThePopulationIsFull) {
  // Fourteen units and this order just reach the cap, so the order is accepted; the extra unit
  // then fills the population while the peon is still queued.
  GestionJeu::nbPersoEquipe1 = 14;
  manager_->ajouterEntraintementPeon();
  GestionJeu::nbPersoEquipe1 = 15;  // a unit came from elsewhere
  for (int tick = 0; tick < 30; ++tick) manager_->GestionBatiment();
  // Still the full 15 after thirty ticks: the countdown itself is held, not just the delivery.
  // Once there is room, the usual 16 ticks are needed.
  EXPECT_EQ(GestionJeu::listEntraintement.front().tempsEntraintement, 15);
  GestionJeu::nbPersoMaxi = 30;  // a hut is finished
  for (int tick = 0; tick < 16; ++tick) manager_->GestionBatiment();
  EXPECT_EQ(unitsNamed("Peon"), 1);
}

TEST_F(Training, APeonOrderMovesTheTutorialOnInEveryMode) {
  struct Case {
    int32_t before, after;
  };
  // An order moves the tutorial from 0 to 1 and from 4 to 5; at other steps, such as 2 and 5, it
  // stays where it is.
  for (const Case c : {Case{0, 1}, Case{4, 5}, Case{2, 2}, Case{5, 5}}) {
    StoredData::tutorial = c.before;
    manager_->ajouterEntraintementPeon();
    EXPECT_EQ(StoredData::tutorial, c.after) << "from " << c.before;
  }
  GestionJeu::isVillageStatic = true;
  StoredData::tutorial = 4;
  manager_->ajouterEntraintementPeon();
  EXPECT_EQ(StoredData::tutorial, 5) << "the own village too";
}

TEST_F(Training, TheOwnVillagePaysAndCountsButNeverDelivers) {
  GestionJeu::isVillageStatic = true;
  manager_->accelerer = 10;
  manager_->ajouterEntraintementPeon();
  EXPECT_EQ(GestionJeu::ressourceOR, 100000 - 75);
  EXPECT_EQ(GestionJeu::nbPeon, 1);
  // The order is paid and counted but adds no queue entry, so the ticks below find nothing to
  // deliver and the count has no way back down.
  EXPECT_TRUE(GestionJeu::listEntraintement.empty());
  for (int tick = 0; tick < 5; ++tick) manager_->GestionBatiment();
  EXPECT_EQ(GestionJeu::nbPeon, 1) << "its queued count stays";
  EXPECT_EQ(unitsNamed("Peon"), 0);
}

TEST(TrainingTick, RunsEveryShortStepInALevelEverySecondInTheOwnVillageAndNeverInAnEnemyOne) {
  struct Case {
    const char* what;
    bool village, enemyVillage;
    int32_t ticksInTwoSeconds;
  };
  const Case cases[] = {{"a campaign level", false, false, 9},
                        {"the own village", true, false, 2},
                        {"an enemy village", false, true, 0}};
  for (const Case& c : cases) {
    GestionJeu::ResetPartie();
    eng::test::Harness h{50};
    // The village flags are set before the first step, which the shared fixture would already have
    // taken; this test therefore builds its own world for each case.
    GestionJeu& m = h.world().create("GestionJeu").add<GestionJeu>();
    m.isVillage = c.village;
    m.isVillageEnemy = c.enemyVillage;
    h.step();
    m.stopWorker();
    // A full population would hold the countdown, and the reset leaves the cap at 0.
    GestionJeu::nbPersoMaxi = 15;
    // Pushed straight into the queue so that the three modes start alike. A hundred ticks cannot
    // run out in two seconds, so the entry is still at the front when it is read.
    GestionJeu::listEntraintement.push_back({0, 0, 100, 100});
    h.runSeconds(2.0);
    EXPECT_NEAR(100 - GestionJeu::listEntraintement.front().tempsEntraintement, c.ticksInTwoSeconds,
                1)
        << c.what;
  }
}

TEST_F(Training, ADeliveryWithoutItsTemplateIsLoggedAndTheQueueGoesOn) {
  // Must exist before the ticks, so that the message logged during the failed delivery is among
  // its lines.
  eng::LogCapture log;
  manager_->accelerer = 10;
  manager_->warrior = eng::Template::load("Test/BrokenEffect");  // its model does not exist
  // With the speed at 10 the warrior starts at 3 and the peon at 1, so four ticks are enough for
  // both.
  manager_->ajouterEntraintementWarrior();
  manager_->ajouterEntraintementPeon();
  manager_->GestionBatiment();
  manager_->GestionBatiment();
  manager_->GestionBatiment();
  manager_->GestionBatiment();
  // The failed delivery still takes the warrior off the count; otherwise it would go on using up a
  // place under the cap.
  EXPECT_EQ(GestionJeu::nbWarrior, 0);
  EXPECT_EQ(unitsNamed("Peon"), 1) << "the next one is delivered";
  bool told = false;
  for (const std::string& line : log.lines())
    told = told || line.find("GestionJeu#GestionBatiment") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST(TrainingInALevel, APeonOrderedInACampaignMapIsDeliveredAndWalksToTheRallyPoint) {
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  eng::test::Harness h{30};
  h.load("Niveau2");
  h.step(2);
  GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_TRUE(m);
  // Read after the map has loaded, so that peons already standing in it are not taken for the
  // delivery.
  const int32_t peons = GestionJeu::nbPeonActif;
  const int32_t rallyX = GestionJeu::posXPerso;
  m->ajouterEntraintementPeon();
  EXPECT_EQ(GestionJeu::ressourceOR, 450 - 75);
  // Sixteen ticks of 0.2 s need at least 3.2 s, so 3 s is too early and the further second is
  // enough.
  h.runSeconds(3.0);
  EXPECT_EQ(GestionJeu::nbPeonActif, peons) << "16 ticks of 0.2 s and more";
  h.runSeconds(1.0);
  EXPECT_EQ(GestionJeu::nbPeonActif, peons + 1);
  EXPECT_EQ(GestionJeu::nbPeon, 0);
  EXPECT_EQ(GestionJeu::posXPerso, rallyX + 7) << "it took the next rally point";
  m->stopWorker();
}

}  // namespace
