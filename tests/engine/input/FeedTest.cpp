// The window layer's feed: events between frames, events that must wait a
// frame, stray events, focus loss, and the end of the world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenKeyboard.h"
#include "tests/engine/input/InputRecording.h"

namespace eng::test {
namespace {

// One word for each touch Input reports in the current frame, in Input's order and with single
// spaces between; without touches the result is "".
std::string phases() {
  // The phase's integer value is the index, so the names must stand in the order TouchPhase
  // declares its values. A phase without an entry here would read past the end of the array.
  static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string s;
  for (const Touch& t : Input::touches())
    s += std::string(s.empty() ? "" : " ") + names[int(t.phase)];
  return s;
}

// Each case feeds its whole burst before the first step, then reads one string per frame. A key or
// button that goes down and up between frames must show "DH" first and "U" a frame later, or a
// game polling once a frame would miss the press.
TEST(InputFeed, PressAndReleaseBeforeOneFrameAreReadInTwoFrames) {
  struct Case {
    const char* name;
    std::function<void()> feed;
    std::function<std::string()> read;
    std::vector<std::string> frames;
  };
  const std::vector<Case> cases = {
      {"key",
       [] {
         InputFeed::key(KeyCode::Space, true);
         InputFeed::key(KeyCode::Space, false);
       },
       [] { return keyFlags(KeyCode::Space); },
       {"DH", "U", ""}},
      {"mouse button",
       [] {
         InputFeed::mouseButton(0, true, {5, 5});
         InputFeed::mouseButton(0, false, {5, 5});
       },
       [] { return buttonFlags(0); },
       {"DH", "U", ""}},
      {"finger",
       [] {
         // The move and the lift share the second frame, so the touch reads Ended there with no
         // Moved frame before it. The last expected string is " " because the separator remains
         // when both parts are empty.
         InputFeed::fingerDown(1, {5, 5});
         InputFeed::fingerMoved(1, {8, 5});
         InputFeed::fingerUp(1, {9, 5});
       },
       [] { return phases() + " " + buttonFlags(0); },
       {"Began DH", "Ended U", " "}},
      {"release, then press again",
       [] {
         // Four changes of one key take four frames, and a fifth shows that nothing is left over.
         InputFeed::key(KeyCode::A, true);
         InputFeed::key(KeyCode::A, false);
         InputFeed::key(KeyCode::A, true);
         InputFeed::key(KeyCode::A, false);
       },
       [] { return keyFlags(KeyCode::A); },
       {"DH", "U", "DH", "U", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    InputSystem::of(h.world());
    c.feed();
    std::vector<std::string> frames;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      h.step();
      frames.push_back(c.read());
    }
    EXPECT_THAT(frames, testing::ElementsAreArray(c.frames));
  }
}

TEST(InputFeed, EventsAfterOneThatWaitsWaitWithIt) {
  Harness h;
  InputSystem::of(h.world());
  InputFeed::key(KeyCode::A, true);
  InputFeed::key(KeyCode::A, false);
  InputFeed::key(KeyCode::B, true);
  InputFeed::mouseMoved({40, 50});
  // A's release cannot share a frame with its press. B's press and the mouse move would fit into
  // this frame, but they were fed later and applying them now would reorder the input.
  h.step();
  EXPECT_EQ(keyFlags(KeyCode::A) + "/" + keyFlags(KeyCode::B), "DH/");
  EXPECT_EQ(Input::mousePosition(), glm::vec2(0, 0));
  h.step();
  EXPECT_EQ(keyFlags(KeyCode::A) + "/" + keyFlags(KeyCode::B), "U/DH");
  EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 50));
}

// A slow frame may take a click and the move away from it at once: the
// release must still be read where it happened.
TEST(InputFeed, APointerMoveAfterAButtonChangeWaitsForTheNextFrame) {
  Harness h;
  InputSystem::of(h.world());
  InputFeed::mouseMoved({10, 10});
  InputFeed::mouseButton(0, true, {10, 10});
  h.step();
  InputFeed::mouseButton(0, false, {10, 10});
  InputFeed::mouseMoved({300, 200});
  InputFeed::mouseButton(0, true, {300, 200});
  // Just the release is applied here. The move behind it is held back, and the new press comes
  // with that move in the next frame, so each button change is read at its own position.
  h.step();
  EXPECT_EQ(buttonFlags(0), "U");
  EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 10));
  h.step();
  EXPECT_EQ(buttonFlags(0), "DH");
  EXPECT_EQ(Input::mousePosition(), glm::vec2(300, 200));
}

TEST(InputFeed, RepeatsAndStrayEventsChangeNothing) {
  Harness h;
  InputSystem::of(h.world());
  InputFeed::key(KeyCode::W, true, /*repeat=*/true);  // its press was never seen
  InputFeed::key(KeyCode::S, false);
  InputFeed::fingerMoved(4, {1, 1});
  InputFeed::fingerUp(4, {1, 1});
  InputFeed::mouseButton(1, false, {0, 0});
  InputFeed::mouseButton(7, true, {0, 0});
  h.step();
  EXPECT_EQ(keyFlags(KeyCode::W) + keyFlags(KeyCode::S) + buttonFlags(1) + phases(), "");

  InputFeed::key(KeyCode::W, true);
  h.step();
  // W is already held, so neither a second press nor a marked repeat may raise the down flag
  // again: the read is "H", not "DH".
  InputFeed::key(KeyCode::W, true);
  InputFeed::key(KeyCode::W, true, /*repeat=*/true);
  h.step();
  EXPECT_EQ(keyFlags(KeyCode::W), "H");
}

TEST(InputFeed, LosingFocusReleasesEverythingAndCancelsTouches) {
  Harness h;
  InputSystem::of(h.world());
  InputFeed::key(KeyCode::W, true);
  InputFeed::mouseButton(1, true, {0, 0});
  InputFeed::fingerDown(2, {30, 30});
  h.step();
  InputFeed::focusLost();
  h.step();
  // Button 0 reads "U" although the mouse pressed only button 1: the finger was holding button 0
  // down.
  EXPECT_EQ(keyFlags(KeyCode::W) + "/" + buttonFlags(0) + "/" + buttonFlags(1) + "/" + phases(),
            "U/U/U/Canceled");
  // The finger's own lift comes too late to matter.
  InputFeed::fingerUp(2, {30, 30});
  h.step();
  EXPECT_EQ(keyFlags(KeyCode::W) + buttonFlags(0) + buttonFlags(1) + phases(), "");
}

TEST(InputSystem, EndingTheWorldClearsInput) {
  {
    Harness h;
    InputSystem::of(h.world());
    InputFeed::key(KeyCode::W, true);
    InputFeed::fingerDown(1, {3, 3});
    h.step();
    ASSERT_TRUE(Input::getKey(KeyCode::W));
    OnScreenKeyboard::open("x");
    InputFeed::key(KeyCode::A, true);  // queued, never applied
  }
  // Input is read through static calls, so a second world could see what the first one left
  // behind.
  Harness h;
  InputSystem::of(h.world());
  // The step gives a leftover queued press of A its chance to show up before the reads.
  h.step();
  EXPECT_EQ(keyFlags(KeyCode::W) + keyFlags(KeyCode::A) + buttonFlags(0) + phases(), "");
  EXPECT_EQ(OnScreenKeyboard::current(), nullptr);
}

}  // namespace
}  // namespace eng::test
