// Input scripts: what a file may hold, the frame each event reaches Input in,
// and the recorder whose output replays to the same input frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/InputFeed.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/OnScreenKeyboard.h"
#include "tests/engine/input/InputRecording.h"

namespace eng::test {
namespace {

std::string pointText(glm::vec2 p) {
  std::ostringstream s;
  s << p.x << "," << p.y;
  return s.str();
}

// Everything Input reports in this frame, in one line ("" when nothing happens).
// The pointer shows only when it moved since `pointer`.
std::string inputNow(glm::vec2& pointer) {
  // The parts come in a fixed order: touches, buttons 0 to 2, pointer, wheel, keys. Expected lines
  // must follow it.
  std::ostringstream s;
  for (const Touch& t : Input::touches()) {
    s << "touch" << t.fingerId << " " << t.phase << " " << pointText(t.position);
    // The tap count appears from the second tap on, so a single tap's line stays short.
    if (t.tapCount > 1) s << " taps" << t.tapCount;
    s << "; ";
  }
  for (int b = 0; b < 3; ++b)
    if (const std::string f = buttonFlags(b); !f.empty()) s << "button" << b << " " << f << "; ";
  if (Input::mousePosition() != pointer) {
    // The caller's variable takes the new position, so a pointer that then rests is not reported
    // again in the next frame.
    pointer = Input::mousePosition();
    s << "mouse " << pointText(pointer) << "; ";
  }
  if (const float w = Input::getAxis(Input::scrollWheelAxis); w != 0.0f) s << "wheel " << w << "; ";
  // Three keys are watched. A script that uses another key leaves no trace of it in the line, so a
  // new case with a new key needs an entry here.
  for (const auto& [name, code] :
       {std::pair{"Space", KeyCode::Space}, std::pair{"LeftControl", KeyCode::LeftControl},
        std::pair{"A", KeyCode::A}})
    if (const std::string f = keyFlags(code); !f.empty()) s << name << " " << f << "; ";
  std::string line = s.str();
  // Cuts the closing "; ". The test for an empty line matters because size() - 2 would wrap round
  // to a huge length.
  if (!line.empty()) line.resize(line.size() - 2);
  return line;
}

// Steps `frames` frames of 1/60 s; one line of inputNow() a frame, frame 1 first.
std::vector<std::string> observe(Harness& h, int frames) {
  std::vector<std::string> seen;
  // Taken before the first step, so frame 1 mentions the mouse only if that frame moved it. A drag
  // that starts at (0, 0) in a fresh world therefore shows no mouse part in its first frame.
  glm::vec2 pointer = Input::mousePosition();
  for (int i = 0; i < frames; ++i) {
    h.step();
    seen.push_back(inputNow(pointer));
  }
  return seen;
}

// Lists the frames in which something happened, numbered from 1 as in the comments and case names,
// so index 5 prints as "frame 6". Silent frames are left out to keep a failure short.
std::string describe(const std::vector<std::string>& frames) {
  std::string s;
  for (size_t i = 0; i < frames.size(); ++i)
    if (!frames[i].empty()) s += "  frame " + std::to_string(i + 1) + ": " + frames[i] + "\n";
  return s;
}

TEST(InputScript, BadFilesNameTheEventAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The messages are fragments of the full text. Some start with the event's index and kind, which
  // pins down that the right event is blamed: in the wheel and tap pair the fault is in the
  // second, so the text must say event [1].
  const std::vector<Case> cases = {
      {R"([{"time": 1, "kind": "tap", "at": [1, 2],)", "not valid JSON: parse error at line 1"},
      {R"([{"time": 1e999, "kind": "tap", "at": [1, 2]}])", "not valid JSON: number overflow"},
      {R"({"time": 1, "kind": "tap"})", "must be a JSON list of events"},
      {R"([{"time": 1, "kind": "tap", "at": [1, 2]}, 7])", "event [1]: must be an object"},
      {R"([{"time": 1, "at": [1, 2]}])", "event [0]: \"kind\": missing"},
      {R"([{"time": 1, "kind": "swipe"}])",
       "event [0]: \"kind\": unknown kind \"swipe\"; the kinds are tap, doubleTap"},
      {R"([{"kind": "tap", "at": [1, 2]}])", "event [0] (\"tap\"): \"time\": missing"},
      {R"([{"time": -0.5, "kind": "tap", "at": [1, 2]}])",
       "event [0] (\"tap\"): \"time\": must be a number of seconds, 0 or more"},
      {R"([{"time": "1", "kind": "tap", "at": [1, 2]}])", "\"time\": must be a number of seconds"},
      {R"([{"time": 0, "kind": "wheel", "notches": 1}, {"time": 1, "kind": "tap", "at": [1]}])",
       "event [1] (\"tap\"): \"at\": must be [x, y], two numbers"},
      {R"([{"time": 1, "kind": "tap", "at": ["a", 2]}])", "\"at\": must be [x, y]"},
      {R"([{"time": 1, "kind": "tap", "at": [1, 2], "butten": 1}])",
       "event [0] (\"tap\"): \"butten\": not a field of a \"tap\" event (its fields: time, kind, "
       "at)"},
      {R"([{"time": 1, "kind": "tap", "at": [1, 2], "at": [3, 4]}])",
       "event [0]: \"at\": given twice"},
      {R"([1, {"time": 1, "kind": "text", "text": "a", "text": "b"}])",
       "event [1]: \"text\": given twice"},
      {R"([{"time": 1, "kind": "click", "at": [1, 2], "button": 5}])",
       "\"button\": must be 0 (left) to 4"},
      {R"([{"time": 1, "kind": "click", "at": [1, 2], "button": "side"}])",
       "\"button\": must be 0 (left) to 4"},
      {R"([{"time": 1, "kind": "press", "at": [1, 2], "finger": 0, "button": 1}])",
       "event [0] (\"press\"): \"finger\": a finger has no \"button\""},
      {R"([{"time": 1, "kind": "move", "at": [1, 2], "finger": -1}])",
       "\"finger\": must be a whole number from 0 to 999"},
      {R"([{"time": 1, "kind": "move", "at": [1, 2], "finger": 1.5}])",
       "\"finger\": must be a whole number"},
      {R"([{"time": 1, "kind": "drag", "from": [1, 2], "to": [3, 4]}])",
       "event [0] (\"drag\"): \"frames\": missing"},
      {R"([{"time": 1, "kind": "mouseDrag", "from": [1, 2], "to": [3, 4], "frames": 0}])",
       "\"frames\": must be a whole number of frames, 1 or more"},
      {R"([{"time": 1, "kind": "hold", "at": [1, 2]}])",
       "event [0] (\"hold\"): \"seconds\": missing"},
      {R"([{"time": 1, "kind": "pinch", "at": [1, 2], "fromDistance": -1, "toDistance": 5, "frames": 2}])",
       "\"fromDistance\": must be a distance in pixels, 0 or more"},
      {R"([{"time": 1, "kind": "wheel"}])", "event [0] (\"wheel\"): \"notches\": missing"},
      {R"([{"time": 1, "kind": "key", "key": "Spce"}])",
       "\"key\": unknown key \"Spce\": must be a key name (Space"},
      {R"([{"time": 1, "kind": "key", "key": 5000}])", "\"key\": must be a key name"},
      {R"([{"time": 1, "kind": "key", "key": "A", "action": "tap"}])",
       "\"action\": must be \"press\""},
      {R"([{"time": 1, "kind": "key", "key": "A", "action": "up", "frames": 2}])",
       "\"frames\": only a \"press\" lasts frames"},
      {R"([{"time": 1, "kind": "key", "key": "A", "repeat": true}])",
       "\"repeat\": only a key going \"down\" repeats"},
      {R"([{"time": 1, "kind": "text", "text": 5}])", "\"text\": must be a string"},
      {R"([{"time": 1, "kind": "focusLost", "at": [1, 2]}])",
       "\"at\": not a field of a \"focusLost\" event (its fields: time, kind)"},
  };
  for (const Case& c : cases) {
    try {
      // Reaching the line after this one means that nothing was thrown, which is itself the
      // failure. Just InputScriptError is caught, so an exception of another type escapes the loop
      // and fails the whole test.
      InputScript::parse(c.json);
      ADD_FAILURE() << c.json << " was read";
    } catch (const InputScriptError& e) {
      // A search instead of an equality test lets the real message say more than the fragment,
      // such as the rest of the list of key names.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.json << "\n  said: " << e.what() << "\n  want: " << c.message;
    }
  }
  // A file that cannot be read reports through the same exception type as bad content, so a caller
  // needs one handler for both.
  EXPECT_THROW(InputScript::load("/no/such/script.json"), InputScriptError);
}

TEST(InputScript, GoodFilesReadWithTheirDefaults) {
  struct Case {
    const char* json;
    size_t events;
  };
  // The count is of list entries, not of the presses they lead to: a doubleTap is one event. The
  // cases also show what is accepted loosely: a button as a name or as 2.0, a key name in lower
  // case, a key as a number.
  const std::vector<Case> cases = {
      {"[]", 0},
      {R"([{"time": 0, "kind": "tap", "at": [1.5, 2]}, {"time": 0, "kind": "doubleTap", "at": [1, 2]}])",
       2},
      {R"([{"time": 1, "kind": "click", "at": [1, 2], "button": "right"}, {"time": 1, "kind": "click", "at": [1, 2], "button": 2.0}])",
       2},
      {R"([{"time": 1, "kind": "press", "at": [1, 2]}, {"time": 1, "kind": "press", "at": [1, 2], "finger": 3}])",
       2},
      {R"([{"time": 1, "kind": "key", "key": "leftcontrol"}, {"time": 1, "kind": "key", "key": 44, "action": "down", "repeat": true}])",
       2},
      {R"([{"time": 1, "kind": "keyboardDone"}, {"time": 1, "kind": "keyboardCancel"}, {"time": 1, "kind": "focusLost"}])",
       3},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(InputScript::parse(c.json).size(), c.events) << c.json;
    } catch (const InputScriptError& e) {
      // Catching here names the offending JSON and lets the remaining cases run.
      ADD_FAILURE() << c.json << ": " << e.what();
    }
  }
  // lastTime() is the largest time, not that of the last entry: 2.5 is listed first and 0.5
  // second, and 2.5 is the answer.
  EXPECT_DOUBLE_EQ(InputScript::parse(R"([{"time": 2.5, "kind": "wheel", "notches": 1},
                                          {"time": 0.5, "kind": "wheel", "notches": 1}])")
                       .lastTime(),
                   2.5);
}

// Each kind at 0.1 s reaches Input in frame 6 at 60 frames a second (frame 6 ends at 0.1 s).
TEST(InputScript, EachKindReachesInputInTheFrameOfItsTime) {
  struct Case {
    const char* name;
    const char* events;               // inside the list
    std::vector<std::string> frames;  // from frame 6 on; every other frame is empty
  };
  // An event is read in the first frame that ends at or after its time. Frames 7, 8 and 9 end at
  // about 0.117, 0.133 and 0.15 s, so events at 0.11, 0.12 and 0.14 s fall into them in turn.
  // Gestures over several frames move in equal parts: a drag from (0, 0) to (20, 10) over 2 frames
  // passes (10, 5). A pinch puts its fingers half the distance to each side of its middle: 20
  // pixels round x = 100 gives 90 and 110, and 60 gives 70 and 130.
  const std::vector<Case> cases = {
      {"tap",
       R"({"time": 0.1, "kind": "tap", "at": [40, 50]})",
       {"touch0 Began 40,50; button0 DH; mouse 40,50", "touch0 Ended 40,50; button0 U"}},
      {"doubleTap",
       R"({"time": 0.1, "kind": "doubleTap", "at": [40, 50]})",
       {"touch0 Began 40,50; button0 DH; mouse 40,50", "touch0 Ended 40,50; button0 U",
        "touch0 Began 40,50 taps2; button0 DH", "touch0 Ended 40,50 taps2; button0 U"}},
      {"finger press, move and release",
       R"({"time": 0.1, "kind": "press", "finger": 1, "at": [10, 10]},
          {"time": 0.11, "kind": "move", "finger": 1, "at": [20, 10]},
          {"time": 0.14, "kind": "release", "finger": 1, "at": [20, 10]})",
       {"touch0 Began 10,10; button0 DH; mouse 10,10", "touch0 Moved 20,10; button0 H; mouse 20,10",
        "touch0 Stationary 20,10; button0 H", "touch0 Ended 20,10; button0 U"}},
      {"mouse press, move and release with the right button",
       R"({"time": 0.1, "kind": "press", "at": [10, 10], "button": "right"},
          {"time": 0.11, "kind": "move", "at": [30, 40]},
          {"time": 0.12, "kind": "release", "at": [30, 40], "button": 1})",
       {"button1 DH; mouse 10,10", "button1 H; mouse 30,40", "button1 U"}},
      {"drag",
       R"({"time": 0.1, "kind": "drag", "from": [0, 0], "to": [20, 10], "frames": 2})",
       {"touch0 Began 0,0; button0 DH", "touch0 Moved 10,5; button0 H; mouse 10,5",
        "touch0 Moved 20,10; button0 H; mouse 20,10", "touch0 Ended 20,10; button0 U"}},
      {"mouseDrag",
       R"({"time": 0.1, "kind": "mouseDrag", "from": [10, 0], "to": [30, 0], "frames": 2, "button": 2})",
       {"button2 DH; mouse 10,0", "button2 H; mouse 20,0", "button2 H; mouse 30,0", "button2 U"}},
      {"click",
       R"({"time": 0.1, "kind": "click", "at": [5, 6], "button": "right"})",
       {"button1 DH; mouse 5,6", "button1 U"}},
      {"hold: lifts in the first frame 0.05 s after landing",
       R"({"time": 0.1, "kind": "hold", "at": [5, 6], "seconds": 0.05})",
       {"touch0 Began 5,6; button0 DH; mouse 5,6", "touch0 Stationary 5,6; button0 H",
        "touch0 Stationary 5,6; button0 H", "touch0 Ended 5,6; button0 U"}},
      {"pinch",
       R"({"time": 0.1, "kind": "pinch", "at": [100, 50], "fromDistance": 20, "toDistance": 60, "frames": 1})",
       {"touch0 Began 90,50; touch1 Began 110,50; button0 DH; mouse 90,50",
        "touch0 Moved 70,50; touch1 Moved 130,50; button0 H; mouse 70,50",
        "touch0 Ended 70,50; touch1 Ended 130,50; button0 U"}},
      {"wheel", R"({"time": 0.1, "kind": "wheel", "notches": -2})", {"wheel -2"}},
      {"key press over three frames",
       R"({"time": 0.1, "kind": "key", "key": "Space", "frames": 3})",
       {"Space DH", "Space H", "Space H", "Space U"}},
      {"key down and up by name and by number",
       R"({"time": 0.1, "kind": "key", "key": "LeftControl", "action": "down"},
          {"time": 0.12, "kind": "key", "key": 306, "action": "up"})",
       {"LeftControl DH", "LeftControl H", "LeftControl U"}},
      {"a press and its release at one time read in two frames",
       R"({"time": 0.1, "kind": "key", "key": "a", "action": "down"},
          {"time": 0.1, "kind": "key", "key": "A", "action": "up"})",
       {"A DH", "A U"}},
      {"events listed out of order play by their times",
       R"({"time": 0.12, "kind": "key", "key": "A", "action": "up"},
          {"time": 0.1, "kind": "key", "key": "A", "action": "down"})",
       {"A DH", "A H", "A U"}},
      {"a key held while taps play",
       R"({"time": 0.1, "kind": "key", "key": "LeftControl", "frames": 3},
          {"time": 0.1, "kind": "tap", "at": [1, 1]})",
       {"touch0 Began 1,1; button0 DH; mouse 1,1; LeftControl DH",
        "touch0 Ended 1,1; button0 U; LeftControl H", "LeftControl H", "LeftControl U"}},
      {"losing the focus releases what is held",
       R"({"time": 0.1, "kind": "key", "key": "Space", "action": "down"},
          {"time": 0.12, "kind": "focusLost"})",
       {"Space DH", "Space H", "Space U"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    // A case holds just the events, separated by commas, so the list brackets are added here.
    const InputScript script = InputScript::parse(std::string("[") + c.events + "]");
    const auto playback = script.play(h.world());
    const auto seen = observe(h, 20);
    // Frame 6 has index 5, which is where the case's lines start. The other entries stay empty, so
    // the comparison also fails when something arrives early, lingers or comes twice. Twenty
    // frames leave ample room after the longest case, which ends in frame 9.
    std::vector<std::string> want(20);
    for (size_t i = 0; i < c.frames.size(); ++i) want[5 + i] = c.frames[i];
    EXPECT_EQ(seen, want) << "seen:\n" << describe(seen) << "wanted:\n" << describe(want);
    EXPECT_TRUE(playback.finished());
  }
}

// Nothing keeps what play() returns, and the events still arrive: playback does not depend on that
// object staying alive.
TEST(InputScript, TypedTextAndTheKeyboardButtonsReachTheOpenKeyboard) {
  Harness h;
  auto keyboard = OnScreenKeyboard::open("Or");
  InputScript::parse(R"([{"time": 0.1, "kind": "text", "text": "c's"},
                         {"time": 0.2, "kind": "keyboardDone"}])")
      .play(h.world());
  // Six frames reach 0.1 s, when the text is appended to the "Or" already there. The keyboard must
  // still be open then, since the done event is due at 0.2 s, after six frames more.
  h.step(6);
  EXPECT_EQ(keyboard->text(), "Orc's");
  EXPECT_TRUE(keyboard->active());
  h.step(6);
  EXPECT_TRUE(keyboard->done());

  auto another = OnScreenKeyboard::open("");
  // The clock already stands at 0.2 s, and the cancel arrives six frames later, at 0.3 s. Event
  // times therefore count from the start of the world and not from the call to play().
  InputScript::parse(R"([{"time": 0.3, "kind": "keyboardCancel"}])").play(h.world());
  h.step(6);
  EXPECT_TRUE(another->canceled());
}

TEST(InputScript, PlaybackFinishesWhenTheLastEventHasReachedTheGame) {
  Harness h;
  // The release waits a frame behind its press, so the script is done a frame after its time.
  const auto playback =
      InputScript::parse(R"([{"time": 0.1, "kind": "key", "key": "A", "action": "down"},
                                               {"time": 0.1, "kind": "key", "key": "A", "action": "up"}])")
          .play(h.world());
  // Five frames end at about 0.083 s, before either event is due. Frame 6 takes the press and
  // frame 7 the release.
  h.step(5);
  EXPECT_FALSE(playback.finished());
  h.step();
  EXPECT_FALSE(playback.finished()) << "the release still waits in the queue";
  h.step();
  EXPECT_TRUE(playback.finished());
  // The up flag lasts a single frame, so reading it now shows that finished() turned true in the
  // very frame the release was read, not one later.
  EXPECT_TRUE(Input::getKeyUp(KeyCode::A));
}

// Recorded and replayed, a script gives Input the same reads in every frame, edge cases
// included: a release waiting behind its press, a finger landing in the frame another
// lifts, mouse and fingers together, a key repeat, typed text.
TEST(InputRecorder, AReplayedRecordingGivesTheSameInputFrameByFrame) {
  // The times are chosen to collide. The first tap lands in frame 3 and lifts in frame 4, where
  // the tap at 0.06 s lands. The finger drag and the mouse drag overlap, and the hold would last
  // until 0.4 s but the focus goes at 0.35 s. The click at 33.3, 44.4 has fractions that must
  // survive being written out and read back.
  const char* script = R"([
    {"time": 0.05, "kind": "tap", "at": [100, 100]},
    {"time": 0.06, "kind": "tap", "at": [300, 100]},
    {"time": 0.1, "kind": "key", "key": "Space", "action": "down"},
    {"time": 0.1, "kind": "key", "key": "Space", "action": "up"},
    {"time": 0.12, "kind": "drag", "from": [10, 10], "to": [200, 150], "frames": 7},
    {"time": 0.13, "kind": "mouseDrag", "from": [400, 300], "to": [420, 310], "frames": 3, "button": 1},
    {"time": 0.15, "kind": "key", "key": "LeftControl", "action": "down"},
    {"time": 0.17, "kind": "key", "key": "LeftControl", "action": "down", "repeat": true},
    {"time": 0.2, "kind": "doubleTap", "at": [50, 60]},
    {"time": 0.25, "kind": "pinch", "at": [400, 240], "fromDistance": 50, "toDistance": 10, "frames": 4},
    {"time": 0.3, "kind": "hold", "at": [7, 8], "seconds": 0.1},
    {"time": 0.31, "kind": "wheel", "notches": 1.5},
    {"time": 0.32, "kind": "text", "text": "Орк"},
    {"time": 0.33, "kind": "key", "key": 44},
    {"time": 0.35, "kind": "focusLost"},
    {"time": 0.4, "kind": "click", "at": [33.3, 44.4]}
  ])";
  std::vector<std::string> played, replayed;
  std::string recording;
  {
    Harness h;
    // The recorder must exist before the first step, or the early events would be missing from the
    // recording.
    InputRecorder recorder;
    InputScript::parse(script).play(h.world());
    played = observe(h, 40);
    // Copied out now because the recorder and its world are gone at the end of this block.
    recording = recorder.json();
    // The script has 16 entries, but the recorder writes down the single presses, moves and
    // releases they break into. The check also keeps the comparison below from passing on an empty
    // recording.
    EXPECT_GT(recorder.size(), 40u);
  }
  {
    // A fresh world starts its clock at zero again, so the recorded times fall into the same
    // frames as before.
    Harness h;
    const auto playback = InputScript::parse(recording).play(h.world());
    replayed = observe(h, 40);
    EXPECT_TRUE(playback.finished());
  }
  EXPECT_EQ(played, replayed) << "played:\n"
                              << describe(played) << "replayed:\n"
                              << describe(replayed) << "recording:\n"
                              << recording;
}

TEST(InputRecorder, RecordsWhatTheWindowFeedsInTheScriptsForm) {
  Harness h;
  InputRecorder recorder;
  // With two frames gone, what is fed next is read in frame 3, which ends at 3/60 = 0.05 s, and
  // that is the time written down. The following frame ends at 4/60 s, written as 0.066667.
  h.step(2);
  InputFeed::fingerDown(987654321, {10, 20});  // a device's own finger id
  InputFeed::mouseButton(1, true, {30, 40});
  InputFeed::key(KeyCode::LeftControl, true);
  InputFeed::fingerUp(5, {1, 1});           // a finger that never landed changes nothing
  InputFeed::mouseButton(7, true, {1, 1});  // nor does a button the game does not know
  h.step();
  // The lift is recorded as finger 0, the number its landing was given, and at its own position. A
  // script accepts finger numbers from 0 to 999, so the device's id could not be replayed as it
  // is.
  InputFeed::fingerUp(987654321, {12, 20});
  InputFeed::mouseWheel(-1);
  h.step();
  EXPECT_EQ(recorder.json(),
            "[\n"
            "  {\"time\":0.05,\"kind\":\"press\",\"finger\":0,\"at\":[10,20]},\n"
            "  {\"time\":0.05,\"kind\":\"press\",\"at\":[30,40],\"button\":1},\n"
            "  {\"time\":0.05,\"kind\":\"key\",\"key\":\"LeftControl\",\"action\":\"down\"},\n"
            "  {\"time\":0.066667,\"kind\":\"release\",\"finger\":0,\"at\":[12,20]},\n"
            "  {\"time\":0.066667,\"kind\":\"wheel\",\"notches\":-1}\n"
            "]\n");
  // Five of the seven events fed are in the recording, and they parse: the two strays left no
  // entry that a replay would have to deal with.
  EXPECT_EQ(InputScript::parse(recorder.json()).size(), 5u);
}

// Binary mode keeps line ends as they are in the file, so the text can be compared with json()
// character by character. A file that does not open gives "".
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(InputRecorder, KeepsItsFileAWholeScriptAfterEveryEvent) {
  Harness h;
  const auto file = h.dataDir() / "input.json";
  InputRecorder recorder(file);
  // The file is a valid, empty script as soon as the recorder exists, before any event or frame.
  EXPECT_EQ(fileText(file), "[]\n");
  InputScript::parse(R"([{"time": 0.05, "kind": "tap", "at": [1, 2]},
                         {"time": 0.1, "kind": "key", "key": "Space"}])")
      .play(h.world());
  // One count per frame. The tap lands in frame 3 and lifts in frame 4, frame 5 adds nothing, and
  // the key goes down in frame 6 and up in frame 7. Parsing the file after each step shows that it
  // is closed properly every time, so a run that breaks off still leaves a script to replay.
  for (size_t events : {0u, 0u, 1u, 2u, 2u, 3u, 4u}) {
    h.step();
    ASSERT_EQ(InputScript::parse(fileText(file)).size(), events) << fileText(file);
  }
  EXPECT_EQ(fileText(file), recorder.json());
  EXPECT_TRUE(recorder.fileGood());
  // A file that cannot be created is reported by the constructor, before a session is played that
  // would leave no recording.
  EXPECT_THROW(InputRecorder(h.dataDir() / "no/such/folder/input.json"), std::runtime_error);
}

TEST(InputRecorder, OneRecordsAtATimeAndStopsWhenGone) {
  Harness h;
  // Held by pointer so that it can be destroyed while the newer recorder is still alive.
  auto first = std::make_unique<InputRecorder>();
  InputFeed::key(KeyCode::A, true);
  h.step();
  // From here on the new recorder gets the events. The press of A stays with the first and the
  // release goes to the second, so each holds one event.
  InputRecorder second;
  InputFeed::key(KeyCode::A, false);
  h.step();
  EXPECT_EQ(first->size(), 1u);
  EXPECT_EQ(second.size(), 1u);
  // Destroying the older recorder must not disconnect the newer one, which the press of B then
  // checks: the second goes from one event to two.
  first.reset();  // the newer one records on
  InputFeed::key(KeyCode::B, true);
  h.step();
  EXPECT_EQ(second.size(), 2u);
  // A new recorder starts with an empty list even while another one holds events.
  EXPECT_EQ(InputRecorder().json(), "[]\n");
}

}  // namespace
}  // namespace eng::test
