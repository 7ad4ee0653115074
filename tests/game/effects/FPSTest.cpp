// The frame-rate meter: its text, and the quality switch once the game has
// settled.
#include "game/effects/FPS.h"

#include <gtest/gtest.h>

#include "engine/core/Graphics.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kUntouched = 4;  // a level the meter never sets

// Puts the meter and its text on one object and steps the world with a frame time each test picks,
// so the rate does not depend on the machine's speed.
class FPSTest : public ::testing::Test {
 protected:
  FPSTest() {
    eng::Object& o = h.world().create("Meter");
    text = &o.add<eng::Text>();
    meter = &o.add<FPS>();
    // The level is set through a static call and could carry over between tests; starting from 4
    // lets an unchanged value show that the meter did not switch.
    eng::Graphics::setQualityLevel(kUntouched);
  }
  void run(int frames, float fps) {
    for (int i = 0; i < frames; ++i) h.world().step(1.0f / fps);
  }

  eng::test::Harness h;
  eng::Text* text = nullptr;
  FPS* meter = nullptr;
};

TEST_F(FPSTest, NothingSwitchesBeforeFrame300) {
  run(300, 10.0f);  // slow, but not yet judged
  EXPECT_EQ(eng::Graphics::qualityLevel(), kUntouched);
  EXPECT_EQ(meter->lowFPS, 60.0f) << "the lowest counts from frame 301";
  run(1, 10.0f);
  EXPECT_EQ(eng::Graphics::qualityLevel(), 1) << "the game's low setting";
}

// 25 lies between the rates that switch: 15 drops the level, and the climb back takes more than
// 30. The 1000 frames go well past the first 300, in which nothing is judged.
TEST_F(FPSTest, NothingSwitchesAt25FramesASecond) {
  run(1000, 25.0f);
  EXPECT_EQ(eng::Graphics::qualityLevel(), kUntouched);
  EXPECT_NEAR(meter->avgFPS, 25.0f, 1.0f);
}

TEST_F(FPSTest, SlowFramesDropToLowAndFastOnesClimbBackToFull) {
  run(400, 15.0f);
  EXPECT_EQ(eng::Graphics::qualityLevel(), 1);
  EXPECT_NEAR(meter->fps, 15.0f, 0.01f);
  EXPECT_NEAR(meter->lowFPS, 15.0f, 0.01f);
  run(5, 60.0f);  // the smoothed rate has not passed 30 yet
  EXPECT_EQ(eng::Graphics::qualityLevel(), 1);
  run(100, 60.0f);
  EXPECT_EQ(eng::Graphics::qualityLevel(), 2) << "the game's full setting";
  // The lowest rate is kept through the recovery: 100 fast frames do not raise it.
  EXPECT_NEAR(meter->lowFPS, 15.0f, 0.01f);
}

TEST_F(FPSTest, TheTextIsFilledEvery60thFrameFromUnscaledTime) {
  h.world().time().setTimeScale(0.0f);  // a pause is no slow frame
  run(59, 50.0f);
  EXPECT_EQ(text->text, "");
  run(1, 50.0f);
  EXPECT_EQ(meter->nbFPS, 60);
  EXPECT_NEAR(meter->fps, 50.0f, 0.2f);
  EXPECT_EQ(text->text, FPS::text(meter->fps, meter->lowFPS, meter->avgFPS));
  // The low still shows its initial 60 although the frames ran at 50, since it counts only from
  // frame 301.
  EXPECT_TRUE(text->text.starts_with("50 FPS LOW:60 AVG:")) << text->text;
}

TEST(FPSText, WholeNumbersHalvesAwayFromZeroAndTheAverageHalvesToEven) {
  struct Case {
    float fps, low, avg;
    const char* text;
  };
  // The same half can round two ways: 0.5 gives 1 as the low but 0 as the average, while an
  // average of 59.5 gives 60, the even neighbour.
  for (const Case& c : {
           Case{60.0f, 60.0f, 60.0f, "60 FPS LOW:60 AVG:60"},
           Case{59.5f, 20.5f, 58.5f, "60 FPS LOW:21 AVG:58"},
           Case{29.4999f, 0.5f, 59.5f, "29 FPS LOW:1 AVG:60"},
           Case{30.5f, 1.5f, 61.5f, "31 FPS LOW:2 AVG:62"},
           Case{144.7f, 12.49f, 60.5f, "145 FPS LOW:12 AVG:60"},
           Case{0.4f, 2.5f, 0.5f, "0 FPS LOW:3 AVG:0"},
           Case{1000.0f, 999.5f, 57.51f, "1000 FPS LOW:1000 AVG:58"},
       })
    EXPECT_EQ(FPS::text(c.fps, c.low, c.avg), c.text) << c.fps << " " << c.low << " " << c.avg;
}

}  // namespace
