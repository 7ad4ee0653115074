// The enemy's attack timer: the order comes at the first one-second step
// after its level's time, and is never withdrawn.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace {

// The tests either call checkIfTimeToAttack directly with a chosen clock, or step whole frames and
// let the match reach the moment by itself. The order is a static flag, so each test starts from a
// reset match.
class AttackTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    StoredData::tutorial = 0;
  }

  eng::test::Harness h_{10};  // long matches: ten frames a second is enough
  // Built from h_, so it has to stay declared after it.
  GestionJeu& manager_ = h_.world().create("GestionJeu").add<GestionJeu>();
};

TEST_F(AttackTimer, EachLevelAttacksAfterItsTime) {
  struct Case {
    int32_t niveau;
    float time;
    int32_t tutorial;
    // An enemy village attacks after 120 seconds whatever the level: level 3 at 120.1 attacks with
    // it and still waits for 600 without it.
    bool enemyVillage;
    bool attacks;
  };
  // The limits are strict: exactly 500 seconds gives no order, 500.1 does. From level 6 up the
  // time stays at 1000.
  const Case cases[] = {
      {1, 500.0f, 0, false, false},    {1, 500.1f, 0, false, true},
      {1, 5.0f, 9, false, false},      {1, 5.0f, 10, false, true},   // the first Hute ordered
      {1, 5.0f, 21, false, true},      {2, 5.0f, 21, false, false},  // only level 1 has a tutorial
      {2, 500.0f, 0, false, false},    {2, 500.1f, 0, false, true},
      {3, 600.0f, 0, false, false},    {3, 600.1f, 0, false, true},
      {4, 700.0f, 0, false, false},    {4, 700.1f, 0, false, true},
      {5, 800.0f, 0, false, false},    {5, 800.1f, 0, false, true},
      {6, 1000.0f, 0, false, false},   {6, 1000.1f, 0, false, true},
      {15, 1000.0f, 0, false, false},  {15, 1000.1f, 0, false, true},
      {100, 1000.0f, 0, false, false}, {100, 1000.1f, 0, false, true},
      {101, 120.0f, 0, true, false},   {101, 120.1f, 0, true, true},
      {3, 120.1f, 0, true, true},      {3, 120.1f, 0, false, false},  // decided by the scene
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "niveau " << c.niveau << " at " << c.time << " s");
    GestionJeu::niveau = c.niveau;
    GestionJeu::isVillageEnemyStatic = c.enemyVillage;
    StoredData::tutorial = c.tutorial;
    // The check does not take an order back, so the flag of the row before has to be cleared here.
    GestionJeu::lancerAttaque = false;
    manager_.timeSinceBegin = c.time;
    manager_.checkIfTimeToAttack();
    EXPECT_EQ(GestionJeu::lancerAttaque, c.attacks);
  }
}

TEST_F(AttackTimer, TheOrderIsNeverWithdrawn) {
  GestionJeu::niveau = 3;
  GestionJeu::lancerAttaque = true;
  manager_.timeSinceBegin = 1;
  manager_.checkIfTimeToAttack();
  EXPECT_TRUE(GestionJeu::lancerAttaque);
}

TEST_F(AttackTimer, StartWithdrawsTheLastMatchsOrder) {
  GestionJeu::lancerAttaque = true;
  // Both the order and the clock are left over from a long match; the first frame must reset them
  // together, or the order would come back at once.
  manager_.timeSinceBegin = 700;
  h_.step();
  EXPECT_FALSE(GestionJeu::lancerAttaque);
  EXPECT_LT(manager_.timeSinceBegin, 1);
}

// The match clock at the frame the order came, or -1 if it never came.
float orderTime(eng::test::Harness& h, const GestionJeu& manager, double seconds) {
  for (int frame = 0; frame < seconds * 10; ++frame) {
    // nbFPS changes at the one-second step, so its value before the frame shows whether the order
    // came on such a step.
    const int step = GestionJeu::nbFPS;
    h.step();
    if (!GestionJeu::lancerAttaque) continue;
    EXPECT_NE(GestionJeu::nbFPS, step) << "given outside the one-second step";
    return manager.timeSinceBegin;
  }
  // Below any lower bound the callers test, so an order that never came fails there.
  return -1;
}

TEST_F(AttackTimer, LevelThreeAttacksAtTheFirstSecondStepAfterSixHundredSeconds) {
  GestionJeu::niveau = 3;
  const float at = orderTime(h_, manager_, 700);
  EXPECT_GT(at, 600.0f);
  // The check runs once a second, so the order may come up to a second late, plus a frame of 0.1.
  EXPECT_LE(at, 601.1f);
}

TEST_F(AttackTimer, AnEnemyVillageAttacksAfterTwoMinutes) {
  GestionJeu::niveau = 101;
  // Set on the component before its first frame, as a scene would do it, where the table above
  // writes the static flag.
  manager_.isVillageEnemy = true;
  const float at = orderTime(h_, manager_, 200);
  EXPECT_GT(at, 120.0f);
  EXPECT_LE(at, 121.1f);
}

TEST_F(AttackTimer, LevelOneAttacksAtOnceFromTutorialStepTen) {
  GestionJeu::niveau = 1;
  StoredData::tutorial = 10;
  const float at = orderTime(h_, manager_, 10);
  EXPECT_GT(at, 1.0f);
  EXPECT_LE(at, 1.2f);
}

TEST_F(AttackTimer, APauseDelaysTheOrder) {
  GestionJeu::niveau = 101;
  manager_.isVillageEnemy = true;
  h_.runSeconds(60);
  h_.world().time().setTimeScale(0);
  h_.runSeconds(100);
  EXPECT_FALSE(GestionJeu::lancerAttaque) << "160 s have passed, 60 of them in play";
  h_.world().time().setTimeScale(1);
  // Sixty seconds are already played, so about 61 more bring the order, well within the 100
  // allowed.
  const float at = orderTime(h_, manager_, 100);
  EXPECT_GT(at, 120.0f);
  EXPECT_LE(at, 121.1f);
  EXPECT_GT(h_.world().time().unscaledTime(), 220.0);
}

}  // namespace
