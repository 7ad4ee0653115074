// Touches as the camera and the selection read them: phases, positions,
// deltas, finger ids, tap counts, and the first finger standing for the mouse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>

#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputRecording.h"

namespace eng::test {
namespace {

using P = TouchPhase;

// A failed check here reports a line of this helper, so each one prints the whole touch to show
// which one was wrong.
void expectTouch(const Touch& t, int id, TouchPhase phase, glm::vec2 at, glm::vec2 delta) {
  EXPECT_EQ(t.fingerId, id) << testing::PrintToString(t);
  EXPECT_EQ(t.phase, phase) << testing::PrintToString(t);
  EXPECT_FLOAT_EQ(t.position.x, at.x) << testing::PrintToString(t);
  EXPECT_FLOAT_EQ(t.position.y, at.y) << testing::PrintToString(t);
  EXPECT_FLOAT_EQ(t.deltaPosition.x, delta.x) << testing::PrintToString(t);
  EXPECT_FLOAT_EQ(t.deltaPosition.y, delta.y) << testing::PrintToString(t);
}

TEST(InputTouch, TapBeginsEndsAndIsGone) {
  Harness h;
  InputInjector in(h.world());
  in.tap({120, 300});
  // playOut returns a record for each frame, including one after the last action. A tap therefore
  // gives three: landed, lifted, and an empty screen.
  auto frames = playOut(h, in);
  ASSERT_EQ(frames.size(), 3u);
  ASSERT_EQ(frames[0].touches.size(), 1u);
  expectTouch(frames[0].touches[0], 0, P::Began, {120, 300}, {0, 0});
  // A touch that has just landed has no earlier sample, so both its delta and its delta time are
  // zero.
  EXPECT_EQ(frames[0].touches[0].deltaTime, 0.0f);
  EXPECT_EQ(frames[0].touches[0].tapCount, 1);
  ASSERT_EQ(frames[1].touches.size(), 1u);
  expectTouch(frames[1].touches[0], 0, P::Ended, {120, 300}, {0, 0});
  EXPECT_TRUE(frames[2].touches.empty());
  EXPECT_EQ(Input::touchCount(), 0);
  // Asking for a touch at or past touchCount() throws, so callers must check the count first.
  EXPECT_THROW(Input::getTouch(0), std::out_of_range);
}

TEST(InputTouch, DragMovesInEqualStepsWithDeltasOverTheFrame) {
  Harness h;
  InputInjector in(h.world());
  in.drag({100, 100}, {180, 60}, 4);
  auto frames = playOut(h, in);
  // Seven frames are the landing, four moves, the lift and the empty one after it.
  ASSERT_EQ(frames.size(), 7u);
  expectTouch(frames[0].touches.at(0), 0, P::Began, {100, 100}, {0, 0});
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(frames[i].touches.size(), 1u);
    const Touch& t = frames[i].touches[0];
    // The whole way is (80, -40), so each of the four steps is (20, -10). At i = 3 the finger is
    // at (160, 70).
    expectTouch(t, 0, P::Moved, {100.0f + 20.0f * i, 100.0f - 10.0f * i}, {20, -10});
    EXPECT_FLOAT_EQ(t.deltaTime, h.frameTime());
  }
  // The last step was the move; the lift itself does not move.
  expectTouch(frames[5].touches.at(0), 0, P::Ended, {180, 60}, {0, 0});
  EXPECT_TRUE(frames[6].touches.empty());
}

TEST(InputTouch, HeldFingerIsStationaryUntilItLifts) {
  Harness h;
  InputInjector in(h.world());
  in.hold({400, 200}, 0.5f);
  auto frames = playOut(h, in);
  // The last two records are the lift and the empty frame. Counting back from the end keeps the
  // test free of the number of frames that half a second takes.
  const size_t ended = frames.size() - 2;
  EXPECT_EQ(frames[0].touches.at(0).phase, P::Began);
  for (size_t i = 1; i < ended; ++i) {
    SCOPED_TRACE(i);
    expectTouch(frames[i].touches.at(0), 0, P::Stationary, {400, 200}, {0, 0});
  }
  EXPECT_EQ(frames[ended].touches.at(0).phase, P::Ended);
  // It lifts in the first frame half a second after it landed, on the engine clock.
  EXPECT_GE(frames[ended].unscaledTime - frames[0].unscaledTime, 0.5 - 1e-6);
  // Together with the check above this pins the lift to one frame: the frame before it must still
  // be short of half a second. The small margin absorbs rounding in the summed clock.
  EXPECT_LT(frames[ended - 1].unscaledTime - frames[0].unscaledTime, 0.5 - 1e-6);
}

TEST(InputTouch, HoldThenDragStaysStillForTheLongPressThenMoves) {
  Harness h;
  InputInjector in(h.world());
  in.holdThenDrag({400, 200}, {480, 160}, 0.5f, 4);
  auto frames = playOut(h, in);
  // Began, stationary frames, four moves, Ended, then gone.
  ASSERT_GE(frames.size(), 8u);
  // The four moves come directly before the lift. The size check above keeps these unsigned
  // subtractions from wrapping: with eight frames, ended is 6 and firstMove is 2, which leaves one
  // stationary frame.
  const size_t ended = frames.size() - 2, firstMove = ended - 4;
  EXPECT_EQ(frames[0].touches.at(0).phase, P::Began);
  for (size_t i = 1; i < firstMove; ++i) {
    SCOPED_TRACE(i);
    expectTouch(frames[i].touches.at(0), 0, P::Stationary, {400, 200}, {0, 0});
  }
  // The finger moves first in the first frame half a second after it landed.
  EXPECT_GE(frames[firstMove].unscaledTime - frames[0].unscaledTime, 0.5 - 1e-6);
  EXPECT_LT(frames[firstMove - 1].unscaledTime - frames[0].unscaledTime, 0.5 - 1e-6);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // The first moving frame is already one step along, hence k + 1: at k = 0 the finger is at
    // (420, 190).
    const float step = static_cast<float>(k + 1);
    expectTouch(frames[firstMove + k].touches.at(0), 0, P::Moved,
                {400 + 20 * step, 200 - 10 * step}, {20, -10});
  }
  expectTouch(frames[ended].touches.at(0), 0, P::Ended, {480, 160}, {0, 0});
  EXPECT_TRUE(frames[ended + 1].touches.empty());
}

// The distance between the fingers changes in equal steps, and each finger takes half of every
// step in opposite directions along x. The centre and y stay fixed.
TEST(InputTouch, PinchMovesTwoFingersAroundTheCentre) {
  struct Case {
    const char* name;
    float from, to;
  };
  for (const Case& c : {Case{"spread", 100, 200}, Case{"squeeze", 300, 60}}) {
    SCOPED_TRACE(c.name);
    Harness h;
    InputInjector in(h.world());
    const glm::vec2 centre{400, 240};
    in.pinch(centre, c.from, c.to, 5);
    auto frames = playOut(h, in);
    ASSERT_EQ(frames.size(), 8u);
    ASSERT_EQ(frames[0].touches.size(), 2u);
    expectTouch(frames[0].touches[0], 0, P::Began, centre - glm::vec2(c.from / 2, 0), {0, 0});
    expectTouch(frames[0].touches[1], 1, P::Began, centre + glm::vec2(c.from / 2, 0), {0, 0});
    // This is the change in distance per frame, negative for a squeeze. Going from 100 to 200
    // gives 20, so each finger moves 10 outward; going from 300 to 60 gives -48, so each moves 24
    // inward.
    const float step = (c.to - c.from) / 5;
    for (int i = 1; i <= 5; ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(frames[i].touches.size(), 2u);
      const Touch& a = frames[i].touches[0];
      const Touch& b = frames[i].touches[1];
      expectTouch(a, 0, P::Moved, centre - glm::vec2((c.from + step * i) / 2, 0), {-step / 2, 0});
      expectTouch(b, 1, P::Moved, centre + glm::vec2((c.from + step * i) / 2, 0), {step / 2, 0});
    }
    // The distance comes from two rounded positions, so it is compared with a tolerance.
    EXPECT_NEAR(glm::distance(frames[5].touches[0].position, frames[5].touches[1].position), c.to,
                1e-3);
    EXPECT_EQ(frames[6].touches.at(0).phase, P::Ended);
    EXPECT_EQ(frames[6].touches.at(1).phase, P::Ended);
    EXPECT_TRUE(frames[7].touches.empty());
  }
}

TEST(InputTouch, FirstFingerIsMouseButtonZero) {
  Harness h;
  InputInjector in(h.world());
  in.drag({100, 100}, {200, 100}, 2);
  auto frames = playOut(h, in);
  struct Expect {
    bool down, held, up;
    float x;
  };
  // The rows are the landing, two moves, the lift and the empty frame. The button is not held in
  // the frame where it goes up, and the pointer stays at the last position after the finger has
  // gone.
  const std::vector<Expect> expected = {{true, true, false, 100},
                                        {false, true, false, 150},
                                        {false, true, false, 200},
                                        {false, false, true, 200},
                                        {false, false, false, 200}};
  // The sizes must match before the loop, which uses one index for both lists.
  ASSERT_EQ(frames.size(), expected.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].down, expected[i].down);
    EXPECT_EQ(frames[i].held, expected[i].held);
    EXPECT_EQ(frames[i].up, expected[i].up);
    EXPECT_FLOAT_EQ(frames[i].mouse.x, expected[i].x);
    EXPECT_FLOAT_EQ(frames[i].mouse.y, 100);
  }
}

TEST(InputTouch, OnlyAFingerLandingOnAnEmptyScreenIsTheMouse) {
  Harness h;
  InputSystem::of(h.world());
  // Each call feeds one event, steps once and records that frame, so the results a to f are
  // consecutive frames and share the finger state built up before them.
  auto frame = [&](const std::function<void()>& feed) {
    feed();
    h.step();
    return recordFrame(h.world());
  };
  auto a = frame([] { InputFeed::fingerDown(7, {10, 10}); });
  EXPECT_TRUE(a.down);
  // The fed ids 7 and 3 become finger ids 0 and 1 by order of landing, not by value. The second
  // finger leaves both the button and the pointer with the first.
  auto b = frame([] { InputFeed::fingerDown(3, {50, 50}); });
  EXPECT_FALSE(b.down);
  EXPECT_THAT(b.mouse, testing::Eq(glm::vec2(10, 10)));
  ASSERT_EQ(b.touches.size(), 2u);
  EXPECT_EQ(b.touches[1].fingerId, 1);
  // The lift carries a new position, and the pointer follows it to (12, 12). That is where it must
  // still be in frame d, while the other finger moves.
  auto c = frame([] { InputFeed::fingerUp(7, {12, 12}); });
  EXPECT_TRUE(c.up);
  // The second finger moves on alone: it is listed first now, keeps its id and drives no mouse.
  auto d = frame([] { InputFeed::fingerMoved(3, {60, 60}); });
  ASSERT_EQ(d.touches.size(), 1u);
  expectTouch(d.touches[0], 1, P::Moved, {60, 60}, {10, 10});
  EXPECT_FALSE(d.held);
  EXPECT_THAT(d.mouse, testing::Eq(glm::vec2(12, 12)));
  // The remaining finger did not drive the button, so its lift must not report a release. It also
  // empties the screen, which the next landing needs to become the mouse.
  auto e = frame([] { InputFeed::fingerUp(3, {60, 60}); });
  EXPECT_FALSE(e.up);
  // A new finger takes the lowest free id and the mouse again.
  auto f = frame([] { InputFeed::fingerDown(9, {70, 80}); });
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].fingerId, 0);
  EXPECT_TRUE(f.down);
  EXPECT_THAT(f.mouse, testing::Eq(glm::vec2(70, 80)));
}

TEST(InputTouch, TapCountCountsQuickTapsAtOnePlace) {
  const glm::vec2 p{300, 200};
  struct Case {
    const char* name;
    std::function<void(InputInjector&)> play;
    int lastTapCount;
  };
  // A second tap (25, 25) away, a distance of about 35, still continues the count, while one 45
  // away starts again at 1. A pause of 0.35 seconds, a long press or a drag also restarts it. The
  // drag ends exactly at p, so it is the movement and not the place that breaks the chain.
  const std::vector<Case> cases = {
      {"double tap", [&](InputInjector& in) { in.doubleTap(p); }, 2},
      {"triple tap", [&](InputInjector& in) { in.tap(p).tap(p).tap(p); }, 3},
      {"second tap close by", [&](InputInjector& in) { in.tap(p).tap(p + glm::vec2(25, 25)); }, 2},
      {"second tap too far", [&](InputInjector& in) { in.tap(p).tap(p + glm::vec2(45, 0)); }, 1},
      {"second tap too late", [&](InputInjector& in) { in.tap(p).waitSeconds(0.35f).tap(p); }, 1},
      {"after a long press", [&](InputInjector& in) { in.hold(p, 0.6f).tap(p); }, 1},
      {"after a drag", [&](InputInjector& in) { in.drag(p - glm::vec2(80, 0), p, 2).tap(p); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    InputInjector in(h.world());
    c.play(in);
    // This ends up with the count of the latest landing. If no touch began it stays 0, which fails
    // every case, since the lowest expected count is 1.
    int last = 0;
    for (const FrameRecord& f : playOut(h, in))
      for (const Touch& t : f.touches)
        if (t.phase == P::Began) last = t.tapCount;
    EXPECT_EQ(last, c.lastTapCount);
  }
}

}  // namespace
}  // namespace eng::test
