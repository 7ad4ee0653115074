// Keys, mouse buttons, the pointer and the wheel, frame by frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputRecording.h"

namespace eng::test {
namespace {

// Steps until the injector is done and one frame more, reading `read` after each.
std::vector<std::string> flagsPerFrame(Harness& h, InputInjector& in,
                                       const std::function<std::string()>& read) {
  // The loop steps before it asks whether the injector is idle, so at least one frame is recorded.
  // The step after it shows what is left once the last action has passed: one key press gives "DH"
  // and "U" inside the loop and "" from the extra frame.
  std::vector<std::string> frames;
  do {
    h.step();
    frames.push_back(read());
  } while (!in.idle());
  h.step();
  frames.push_back(read());
  return frames;
}

TEST(InputKeys, DownAndUpLastOneFrameAndHeldLastsBetween) {
  struct Case {
    const char* name;
    std::function<void(InputInjector&)> play;
    std::vector<std::string> frames;
  };
  // A release frame carries U without H. A hold of three frames therefore reads "DH", "H", "H" and
  // shows its "U" in a fourth frame.
  const std::vector<Case> cases = {
      {"press", [](InputInjector& in) { in.keyPress(KeyCode::Escape); }, {"DH", "U", ""}},
      {"held three frames",
       [](InputInjector& in) { in.holdKey(KeyCode::Escape, 3); },
       {"DH", "H", "H", "U", ""}},
      {"two presses",
       [](InputInjector& in) { in.keyPress(KeyCode::Escape).keyPress(KeyCode::Escape); },
       {"DH", "U", "DH", "U", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    InputInjector in(h.world());
    c.play(in);
    EXPECT_THAT(flagsPerFrame(h, in, [] { return keyFlags(KeyCode::Escape); }),
                testing::ElementsAreArray(c.frames));
    EXPECT_EQ(keyFlags(KeyCode::Space), "");
  }
}

// Both injectors play on the same world in the same frames. playOut has stepped all its frames
// before the loop body runs, so getKey reads the state after the last one, and the hold must reach
// that far.
TEST(InputKeys, AKeyHeldOnOneInjectorCoversTheTapsOfAnother) {
  Harness h;
  InputInjector keys(h.world()), fingers(h.world());
  keys.holdKey(KeyCode::LeftAlt, 5);
  fingers.tap({100, 100}).tap({300, 100});
  // Counting the landings makes the test fail if no touch was recorded, when the check inside the
  // loop would not run at all.
  int tapsWithAlt = 0;
  for (const FrameRecord& f : playOut(h, fingers)) {
    if (f.down) {
      EXPECT_TRUE(Input::getKey(KeyCode::LeftAlt));
      ++tapsWithAlt;
    }
  }
  EXPECT_EQ(tapsWithAlt, 2);
  // The hold covers five frames, so its release comes within these two steps.
  h.step(2);
  EXPECT_FALSE(Input::getKey(KeyCode::LeftAlt));
}

TEST(InputMouse, ClickAndDragMoveThePointerAndTheButton) {
  Harness h;
  InputInjector in(h.world());
  // Two drag steps from 10,20 to 50,60 pass through 30,40. The release then takes a frame of its
  // own at the end point.
  in.click({300, 100}, 1).mouseDrag({10, 20}, {50, 60}, 2);
  std::vector<std::string> frames = flagsPerFrame(h, in, [] {
    const glm::vec2 p = Input::mousePosition();
    return buttonFlags(0) + "/" + buttonFlags(1) + " " + std::to_string(int(p.x)) + "," +
           std::to_string(int(p.y));
  });
  EXPECT_THAT(frames, testing::ElementsAre("/DH 300,100", "/U 300,100", "DH/ 10,20", "H/ 30,40",
                                           "H/ 50,60", "U/ 50,60", "/ 50,60"));
  // The interface pass measures y from the top of the screen.
  EXPECT_EQ(Input::mousePositionFromTop(), glm::vec2(50, screen().height - 60));
  // These indices lie just outside the valid range on either side, and reading them must give no
  // flags.
  for (int b : {-1, Input::mouseButtonCount}) EXPECT_EQ(buttonFlags(b), "");
  EXPECT_TRUE(Input::touches().empty());
}

TEST(InputAxis, WheelReadsThisFramesNotchesOnly) {
  Harness h;
  InputInjector in(h.world());
  // Notches fed before one step add up: 2.0 and -0.5 read as 1.5. The following step must read
  // zero again.
  InputFeed::mouseWheel(2.0f);
  InputFeed::mouseWheel(-0.5f);
  h.step();
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 1.5f);
  h.step();
  EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.0f);
  in.wheel(-1.0f);
  h.step();
  EXPECT_FLOAT_EQ(Input::getAxis(Input::scrollWheelAxis), -1.0f);
  h.step();
  EXPECT_EQ(Input::getAxis(Input::scrollWheelAxis), 0.0f);
}

TEST(InputAxis, OtherAxesReadZeroAndAreLoggedOncePerName) {
  Harness h;
  InputSystem::of(h.world());
  LogCapture log;
  // The wheel is moved so that a name matched without regard to case would read 1 instead of 0.
  InputFeed::mouseWheel(1.0f);
  h.step();
  EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::getAxis("mouse scrollwheel"), 0.0f);
  // Three reads leave two lines, because the repeated "Horizontal" adds none and the lower-case
  // wheel name counts as a name of its own.
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("Input#getAxis: no axis named \"Horizontal\""));
}

}  // namespace
}  // namespace eng::test
