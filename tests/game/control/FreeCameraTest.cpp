// The free camera (keys, fingers near an edge, pinch; no limits) and the
// object that follows a camera.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "game/control/GestionCamera.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

// FreeCamera: "Free Camera" at (0, 40, 0) with GestionCamera, "Sky" following it.
glm::vec3 cameraAt(const Harness& h) {
  return h.find("Free Camera")->transform().position();
}

// The test multiplies the unit direction by 10 to get the step it expects each frame, so a
// diagonal or longer vector here would change the expected speed.
struct KeyCase {
  const char* name;
  int key;
  glm::vec3 direction;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures, where it
// would otherwise dump the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class FreeCameraKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(FreeCameraKeys, MoveSixHundredUnitsASecondWithoutLimits) {
  Harness h;
  h.load("FreeCamera");
  h.step();
  InputInjector in(h.world());
  in.holdKey(GetParam().key, 120);
  const glm::vec3 start = cameraAt(h);
  int frames = 0;
  while (!in.idle()) {
    const glm::vec3 before = cameraAt(h);
    h.step();
    const glm::vec3 step = cameraAt(h) - before;
    // Frames without movement are left out, so the test does not depend on the exact frame in
    // which the key takes hold. The count after the loop then proves that the camera did move.
    if (step == glm::vec3(0)) continue;
    ++frames;
    // The whole vector is compared, so drift along another axis fails as well as a wrong speed.
    EXPECT_NEAR(glm::length(step - 10.0f * GetParam().direction), 0, 1e-3) << "10 a frame at 60";
  }
  EXPECT_GE(frames, 120);
  // Start to end in a straight line must equal the sum of the steps: at least 120 x 10 = 1200
  // units.
  EXPECT_NEAR(glm::length(cameraAt(h) - start), 10.0f * static_cast<float>(frames), 1e-2)
      << "more than any limit of the match camera";
}

INSTANTIATE_TEST_SUITE_P(Keys, FreeCameraKeys,
                         testing::Values(KeyCase{"Left", KeyCode::LeftArrow, {-1, 0, 0}},
                                         KeyCase{"A", KeyCode::A, {-1, 0, 0}},
                                         KeyCase{"Right", KeyCode::RightArrow, {1, 0, 0}},
                                         KeyCase{"DOnlyGoesRight", KeyCode::D, {1, 0, 0}},
                                         KeyCase{"Up", KeyCode::W, {0, 0, 1}},
                                         KeyCase{"Down", KeyCode::DownArrow, {0, 0, -1}},
                                         KeyCase{"RRaises", KeyCode::R, {0, 1, 0}},
                                         KeyCase{"FLowers", KeyCode::F, {0, -1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreeCameraFingers, AFingerNearAnEdgeScrollsAndAPinchChangesTheHeight) {
  Harness h;
  h.load("FreeCamera");
  h.step();
  InputInjector in(h.world());
  // The right tenth of the 800-pixel screen, held half a second.
  in.hold({780, 240}, 0.5f);
  while (!in.idle()) h.step();
  // Only a lower bound, since the scroll need not start on the first frame. The finger is at
  // mid-height, so z must not change.
  EXPECT_GT(cameraAt(h).x, 250);
  EXPECT_FLOAT_EQ(cameraAt(h).z, 0);

  // Fingers 30 pixels a frame closer: 10 x 30 / 60 = 5 units higher each frame.
  const float height = cameraAt(h).y;
  // The gap closes from 400 to 100 pixels over 10 frames, which is 30 a frame. Ten steps of 5
  // units give the 50 expected below.
  in.pinch({400, 240}, 400, 100, 10);
  while (!in.idle()) h.step();
  EXPECT_NEAR(cameraAt(h).y, height + 50, 0.05f);
}

TEST(FreeCameraFingers, ACancelledTouchFreesItsIdentifier) {
  Harness h;
  h.load("FreeCamera");
  h.step();
  // Pressed straight through the feed, these fingers have no release scheduled, so only the loss
  // of focus below can end them.
  InputFeed::fingerDown(3, {300, 240});
  InputFeed::fingerDown(4, {500, 240});
  h.step();
  auto* free = h.component<GestionCamera>("Free Camera");
  ASSERT_TRUE(free);
  EXPECT_NE(free->id1, -1);
  EXPECT_NE(free->id2, -1);
  InputFeed::focusLost();
  h.step();
  EXPECT_EQ(free->id1, -1);
  EXPECT_EQ(free->id2, -1);
}

TEST(FollowCam, StaysWhereTheCameraIs) {
  Harness h;
  h.load("FreeCamera");
  h.step();
  EXPECT_EQ(h.find("Sky")->transform().position(), cameraAt(h)) << "from the start";
  InputInjector in(h.world());
  in.holdKey(KeyCode::W, 10);
  while (!in.idle()) {
    h.step();
    // Compared exactly after each step: a follower one frame late would trail the moving camera
    // and fail.
    EXPECT_EQ(h.find("Sky")->transform().position(), cameraAt(h));
  }
  // Without this the loop would also pass for a camera that never moved.
  EXPECT_GT(cameraAt(h).z, 0);
}

}  // namespace
}  // namespace eng::test
