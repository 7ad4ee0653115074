// Destination grants: at most a bounded number of units a frame may set a new
// path, none before the frame rate is measured.
#include <gtest/gtest.h>

#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace {

class DestinationGrants : public ::testing::Test {
 protected:
  void SetUp() override { GestionJeu::ResetPartie(); }

  int granted() {
    int n = 0;
    for (const GestionDestination& g : GestionJeu::listIDDestination.snapshot()) n += g.actif;
    return n;
  }

  eng::test::Harness h_;
  GestionJeu& manager_ = h_.world().create("GestionJeu").add<GestionJeu>();
};

TEST_F(DestinationGrants, TheAskingCallNeverGetsItTheCallAfterAPassDoes) {
  GestionJeu::fps = 60;
  EXPECT_FALSE(GestionJeu::demanderDestination(7));
  EXPECT_FALSE(GestionJeu::demanderDestination(7)) << "still not granted";
  EXPECT_EQ(GestionJeu::listIDDestination.size(), 1u);

  manager_.grantDestinations();
  EXPECT_TRUE(GestionJeu::demanderDestination(7));
  EXPECT_EQ(GestionJeu::listIDDestination.size(), 0u) << "a grant is used once";
  EXPECT_FALSE(GestionJeu::demanderDestination(7)) << "asking again starts over";
}

TEST_F(DestinationGrants, APassGrantsTheOldestUpToHalfTheFrameRateAndThirty) {
  struct Case {
    int32_t fps;
    int granted;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{11, 5}, Case{59, 29}, Case{60, 30},
                       Case{1000, 30}}) {
    SCOPED_TRACE(c.fps);
    GestionJeu::viderListDestination();
    for (int32_t id = 0; id < 40; ++id) GestionJeu::demanderDestination(id);
    GestionJeu::fps = c.fps;
    manager_.grantDestinations();
    EXPECT_EQ(granted(), c.granted);
    if (c.granted > 0) {  // the oldest ones
      EXPECT_TRUE(GestionJeu::listIDDestination.snapshot()[size_t(c.granted) - 1].actif);
      EXPECT_FALSE(GestionJeu::listIDDestination.snapshot()[size_t(c.granted)].actif);
    }
  }
}

TEST_F(DestinationGrants, WithdrawnAndEmptiedRequestsAreGone) {
  GestionJeu::fps = 60;
  for (int32_t id = 1; id <= 3; ++id) GestionJeu::demanderDestination(id);
  GestionJeu::supprimerDemandeDestination(2);
  GestionJeu::supprimerDemandeDestination(9);  // none: nothing happens
  ASSERT_EQ(GestionJeu::listIDDestination.size(), 2u);
  EXPECT_EQ(GestionJeu::listIDDestination.snapshot()[1].ID, 3);
  GestionJeu::viderListDestination();
  EXPECT_EQ(GestionJeu::listIDDestination.size(), 0u);
}

// Through the frame: the rate is first measured at the fourth one-second step,
// and from the next frame on the waiting request is granted.
TEST_F(DestinationGrants, TheFrameGrantsNoneBeforeTheFourthSecond) {
  h_.step();
  GestionJeu::demanderDestination(7);
  while (GestionJeu::nbFPS < 4) {
    EXPECT_EQ(GestionJeu::fps, 0);
    EXPECT_EQ(granted(), 0);
    h_.step();
  }
  EXPECT_NEAR(GestionJeu::fps, 60, 1);
  h_.step();
  EXPECT_EQ(granted(), 1);
  EXPECT_TRUE(GestionJeu::demanderDestination(7));
}

}  // namespace
