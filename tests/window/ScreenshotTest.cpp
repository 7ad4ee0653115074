// The game in a real window: what it draws.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tests/window/WindowRun.h"

namespace eng::test {
namespace {

// GoogleTest builds a new fixture for each test, so `dir` is constructed anew each time. It serves
// both as the game's data directory and as the place where the screenshot lands.
class WindowShot : public testing::Test {
 protected:
  void SetUp() override {
    if (!haveDisplay()) GTEST_SKIP() << "no display (make test starts one)";
  }
  // A failing exit status is recorded by EXPECT_EQ but does not stop the test. When no PNG can be
  // read, the image comes back 0 x 0, so callers must assert the size before they index pixels
  // with at().
  Image shoot(const std::string& scene, int frame) {
    const std::string png = (dir.path() / "shot.png").string();
    std::string out;
    const int status = runGame(
        "--scene " + scene +
            " --scene-dir " VASKOR_TEST_SCENES " --windowed --size 800x480 --data-dir " +
            dir.path().string() + " --screenshot " + png + " --at-frame " + std::to_string(frame),
        &out);
    EXPECT_EQ(status, 0) << out;
    return loadPng(png);
  }
  TempDir dir;
};

TEST_F(WindowShot, BoxesOnGroundUnderSky) {
  const Image img = shoot("DrawBoxes", 3);
  ASSERT_EQ(img.width, 800);
  ASSERT_EQ(img.height, 480);
  // Colours are 0xRRGGBB, so & 0xFF takes blue, >> 8 green and >> 16 red. Rows count from the top:
  // 5 is near the upper edge, 470 ten rows above the end.
  const uint32_t sky = img.at(400, 5), ground = img.at(400, 470);
  EXPECT_NE(sky, ground);
  EXPECT_GT((sky & 0xFF), (sky >> 16) & 0xFF) << "the sky is blue";
  EXPECT_GT((ground >> 8) & 0xFF, ground & 0xFF) << "the ground is green";
  EXPECT_GE(img.distinctColours(), 4u);  // sky, ground, lit and shaded box faces
}

TEST_F(WindowShot, DemoSceneShowsSkyGroundFiguresAndThePanel) {
  const Image img = shoot("Demo", 60);
  ASSERT_EQ(img.width, 800);
  ASSERT_EQ(img.height, 480);
  const uint32_t sky = img.at(400, 2), ground = img.at(400, 330);
  EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF) << "blue sky at the top";
  EXPECT_GT((ground >> 8) & 0xFF, (ground >> 16) & 0xFF) << "green ground below";
  EXPECT_GT(img.distinctColours(), 500u) << "models, shading, figures and text";
  // The panel sits at the bottom left: dark, unlike the grass around it.
  const uint32_t panel = img.at(190, 440);
  EXPECT_LT((panel >> 8) & 0xFF, 80u);
}

}  // namespace
}  // namespace eng::test
