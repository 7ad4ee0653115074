// The injector: gestures in a row, on the unscaled clock, outliving the injector.
#include <gtest/gtest.h>

#include "tests/engine/input/InputRecording.h"

namespace eng::test {
namespace {

TEST(InputInjector, GesturesFollowEachOtherFromTheNextFrame) {
  Harness h;
  InputInjector in(h.world());
  in.tap({10, 10}).wait(3).keyPress(KeyCode::P).moveMouse({5, 6});
  std::vector<std::string> frames;
  do {
    h.step();
    std::string s;
    if (Input::touchCount() > 0) s += "touch ";
    if (Input::getKeyDown(KeyCode::P)) s += "P down ";
    if (Input::getKeyUp(KeyCode::P)) s += "P up ";
    if (Input::mousePosition() == glm::vec2(5, 6)) s += "moved";
    frames.push_back(s);
  } while (!in.idle());
  EXPECT_EQ(frames, (std::vector<std::string>{"touch ", "touch ", "", "", "", "P down ", "P up ",
                                              "moved"}));
}

TEST(InputInjector, TimedGesturesRunOnTheUnscaledClockWhilePaused) {
  Harness h;
  h.world().time().setTimeScale(0.0f);
  InputInjector in(h.world());
  in.hold({50, 50}, 0.5f).waitSeconds(0.25f).tap({50, 50});
  const auto frames = playOut(h, in);
  // Half a second of hold, a quarter of a second of nothing, two frames of tap, one after.
  EXPECT_NEAR(frames.size() * h.frameTime(), 0.5 + 0.25 + 4 * h.frameTime(), 1.5 * h.frameTime());
  EXPECT_EQ(h.world().time().time(), 0.0);
  EXPECT_TRUE(frames[frames.size() - 3].down);
}

TEST(InputInjector, GesturesPlayOnAfterTheInjectorIsGone) {
  Harness h;
  {
    InputInjector in(h.world());
    in.drag({0, 0}, {30, 0}, 3);
  }
  h.step(5);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 0));
}

}  // namespace
}  // namespace eng::test
