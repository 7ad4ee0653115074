// The manager's frame: its clocks, and the steps every 0.2 second and every
// second with the frame-rate measure.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace {

// Runs one manager in a world at a fixed 50 frames a second and checks its clocks and its periodic
// steps from outside. The tests read counters, queue lengths or object counts before and after a
// single step, and the difference tells what that frame did. Much of this state is static and
// outlives a test's world, so the fixture resets it before the first frame.
class MatchFrame : public ::testing::Test {
 protected:
  void SetUp() override { GestionJeu::ResetPartie(); }

  eng::test::Harness h_{50};  // 20 ms frames
  GestionJeu& manager_ = h_.world().create("GestionJeu").add<GestionJeu>();
};

TEST_F(MatchFrame, ClocksAdvanceByTheScaledFrameTime) {
  h_.step(10);
  EXPECT_EQ(GestionJeu::frameCount, 10);
  EXPECT_NEAR(manager_.timeSinceBegin, 0.2f, 1e-5f);
  EXPECT_NEAR(GestionJeu::dt, 0.2f, 1e-5f);

  // Half scale turns ten 20 ms frames into 0.1 s, so the clock goes from 0.2 to 0.3, and scale 0
  // then leaves it there.
  h_.world().time().setTimeScale(0.5f);
  h_.step(10);
  EXPECT_EQ(GestionJeu::frameCount, 20) << "frames are counted, paused or not";
  EXPECT_NEAR(manager_.timeSinceBegin, 0.3f, 1e-5f);
  h_.world().time().setTimeScale(0);
  h_.step(10);
  EXPECT_NEAR(manager_.timeSinceBegin, 0.3f, 1e-5f);
}

TEST_F(MatchFrame, TheShortStepHidesOneQueuedObjectAndTheSecondStepDestroysOne) {
  // The 160 frames last 3.2 s, which leaves room for 16 hidings at most when they are ten frames
  // apart, so twenty objects keep the queue from running dry.
  for (int i = 0; i < 20; ++i)
    GestionJeu::gestionGameObject_disable(eng::Ref<eng::Object>(h_.world().create("Dead")));
  std::vector<int> hiddenAtFrame, destroyedAtFrame;
  for (int frame = 1; frame <= 160; ++frame) {
    const size_t toHide = GestionJeu::listGameObjetADesactiver.size();
    const size_t objects = h_.world().objectCount();
    h_.step();
    const size_t hidden = toHide - GestionJeu::listGameObjetADesactiver.size();
    const size_t destroyed = objects - h_.world().objectCount();
    ASSERT_LE(hidden, 1u);
    ASSERT_LE(destroyed, 1u);
    if (hidden) hiddenAtFrame.push_back(frame);
    if (destroyed) destroyedAtFrame.push_back(frame);
  }
  // 0.2 s and a frame at most between two hidings; one destruction a second.
  ASSERT_GE(hiddenAtFrame.size(), 9u);
  for (size_t i = 1; i < hiddenAtFrame.size(); ++i) {
    EXPECT_GE(hiddenAtFrame[i] - hiddenAtFrame[i - 1], 10);
    EXPECT_LE(hiddenAtFrame[i] - hiddenAtFrame[i - 1], 11);
  }
  ASSERT_EQ(destroyedAtFrame.size(), 3u);
  EXPECT_NEAR(destroyedAtFrame[1] - destroyedAtFrame[0], 50, 1);
  EXPECT_NEAR(destroyedAtFrame[2] - destroyedAtFrame[1], 50, 1);
}

TEST_F(MatchFrame, TheSecondStepMeasuresTheRateFromItsFourthTime) {
  h_.step();
  GestionJeu::nbEnemySetDestination = 9;
  int steps = 0;
  // Five seconds and five spare frames let the fifth step fall inside the loop, while a sixth
  // stays out of reach.
  for (int frame = 0; frame < 5 * 50 + 5; ++frame) {
    const int before = GestionJeu::nbFPS;
    h_.step();
    // nbFPS moves only in a frame that ran the one-second step, so it serves as the marker for it.
    if (GestionJeu::nbFPS == before) continue;
    ++steps;
    EXPECT_EQ(GestionJeu::nbEnemySetDestination, 0);
    // Frames over the time they took, truncated: 49 or 50 as the second's edge falls.
    if (steps < 4)
      EXPECT_EQ(GestionJeu::fps, 0) << "step " << steps;
    else
      EXPECT_NEAR(GestionJeu::fps, 50, 1) << "step " << steps;
    EXPECT_LT(GestionJeu::dt, 0.05f) << "a second taken off";
  }
  EXPECT_EQ(steps, 5);
  EXPECT_NEAR(GestionJeu::lowFPS, 50, 1);
  EXPECT_NEAR(GestionJeu::moyFPS, 50, 1);
  EXPECT_LE(GestionJeu::lowFPS, GestionJeu::moyFPS);
}

TEST_F(MatchFrame, TheSecondStepCopiesTheTeamSizes) {
  h_.step();  // the start empties the team lists
  GestionJeu::addToTeam(1, 1, {});
  GestionJeu::addToTeam(2, 2, {});
  GestionJeu::addToTeam(2, 3, {});
  // Until a one-second step has copied the list sizes, the getter answers -1 rather than the real
  // count.
  EXPECT_EQ(GestionJeu::recupNbEquipe2(), -1);
  h_.runSeconds(1.1);
  EXPECT_EQ(GestionJeu::recupNbEquipe1(), 1);
  EXPECT_EQ(GestionJeu::recupNbEquipe2(), 2);
}

TEST_F(MatchFrame, AVeryLongFrameRunsTheSecondStepOnTheFollowingFrames) {
  h_.step();
  // Each pass takes off one second only: 3.5 falls to about 2.5, 1.5 and 0.5 over three frames,
  // and the fourth has less than a second left to spend.
  GestionJeu::dt = 3.5f;  // as after a stall
  std::vector<int> stepsPerFrame;
  for (int frame = 0; frame < 4; ++frame) {
    const int before = GestionJeu::nbFPS;
    h_.step();
    stepsPerFrame.push_back(GestionJeu::nbFPS - before);
  }
  EXPECT_EQ(stepsPerFrame, (std::vector<int>{1, 1, 1, 0}));
}

}  // namespace
