// The on-screen keyboard: filled by injected or typed text, finished by its
// buttons or by the desktop's keys, which the game then does not see.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/InputFeed.h"
#include "engine/input/OnScreenKeyboard.h"
#include "tests/engine/input/InputRecording.h"

namespace eng::test {
namespace {

using Status = OnScreenKeyboard::Status;

// Unlike flagsPerFrame, this adds no closing frame, and it does not step at all when nothing is
// queued.
void playAll(Harness& h, const InputInjector& in) {
  while (!in.idle()) h.step();
}

TEST(OnScreenKeyboard, InjectedTextFillsItUntilDone) {
  Harness h;
  InputInjector in(h.world());
  // Opening takes effect at once: the text, the current keyboard and the wish for text input are
  // all checked before any step.
  auto keyboard = OnScreenKeyboard::open("Or");
  EXPECT_TRUE(keyboard->active());
  EXPECT_EQ(keyboard->text(), "Or");
  EXPECT_EQ(OnScreenKeyboard::current(), keyboard);
  EXPECT_TRUE(InputFeed::textInputWanted());

  // Each queued action takes a frame of its own, so the steps below see "c's ", then "Ca\nmp!",
  // then the done button. "late" is played after the keyboard has finished and must not reach its
  // text.
  in.typeText("c's ").typeText("Ca\nmp!").keyboardDone().typeText("late");
  h.step();
  EXPECT_EQ(keyboard->text(), "Orc's ");
  h.step();
  EXPECT_EQ(keyboard->text(), "Orc's Camp!");  // a single line drops line breaks
  EXPECT_TRUE(keyboard->active());
  h.step();
  EXPECT_TRUE(keyboard->done());
  EXPECT_FALSE(keyboard->active());
  EXPECT_FALSE(keyboard->canceled());
  playAll(h, in);
  EXPECT_EQ(keyboard->text(), "Orc's Camp!");
  // The finished keyboard is no longer the current one, but the pointer held here still gives its
  // text and status.
  EXPECT_EQ(OnScreenKeyboard::current(), nullptr);
  EXPECT_FALSE(InputFeed::textInputWanted());
}

TEST(OnScreenKeyboard, DesktopKeysFinishCancelAndDelete) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* text;
    Status status;
  };
  // "Орк" is three two-byte characters.
  const std::vector<Case> cases = {
      {"Return is done", {KeyCode::Return}, "Орк", Status::Done},
      {"keypad Enter is done", {KeyCode::KeypadEnter}, "Орк", Status::Done},
      {"Escape cancels and keeps the text", {KeyCode::Escape}, "Орк", Status::Canceled},
      {"Backspace deletes characters",
       {KeyCode::Backspace, KeyCode::Backspace},
       "О",
       Status::Visible},
      {"Backspace on empty text",
       {KeyCode::Backspace, KeyCode::Backspace, KeyCode::Backspace, KeyCode::Backspace},
       "",
       Status::Visible},
      {"other keys type nothing themselves", {KeyCode::A, KeyCode::Space}, "Орк", Status::Visible},
  };
  // The Backspace cases work on whole characters: two presses cut the six bytes of "Орк" to the
  // two bytes of "О", where deleting single bytes would leave four. With four presses the last one
  // meets an empty text and must leave the keyboard open.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    InputInjector in(h.world());
    auto keyboard = OnScreenKeyboard::open("Орк");
    // The presses are queued one after another, so a repeated Backspace arrives as separate
    // presses and not as one long hold.
    for (int key : c.keys) in.keyPress(key);
    playAll(h, in);
    EXPECT_EQ(keyboard->text(), c.text);
    EXPECT_EQ(keyboard->status(), c.status);
  }
}

TEST(OnScreenKeyboard, TakesKeyPressesFromTheGameWhileOpen) {
  Harness h;
  InputInjector in(h.world());
  // W goes straight into the feed without a release, so it stays down through the steps below
  // until it is released by hand.
  InputFeed::key(KeyCode::W, true);  // held before the keyboard opened
  h.step();
  auto keyboard = OnScreenKeyboard::open("");
  in.keyPress(KeyCode::Escape);
  // A press and its release fall in different frames, so the flag gathers both over the whole run.
  // Reading only after the last step would miss the press.
  bool gameSawEscape = false;
  while (!in.idle()) {
    h.step();
    gameSawEscape |= Input::getKeyDown(KeyCode::Escape) || Input::getKeyUp(KeyCode::Escape);
  }
  EXPECT_TRUE(keyboard->canceled());
  EXPECT_FALSE(gameSawEscape);
  // The keyboard takes new presses but does not clear keys that were already down.
  EXPECT_TRUE(Input::getKey(KeyCode::W));
  // Releases of keys the game holds still reach it, and a closed keyboard takes nothing.
  InputFeed::key(KeyCode::W, false);
  // Escape canceled the keyboard above, so this second press must reach the game. The single step
  // below delivers both the release of W and this press.
  in.keyPress(KeyCode::Escape);
  h.step();
  EXPECT_TRUE(Input::getKeyUp(KeyCode::W));
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
}

TEST(OnScreenKeyboard, OpeningAnotherOrClosingCancelsAndTheButtonsFinish) {
  Harness h;
  InputInjector in(h.world());
  // Only one keyboard is current at a time. Opening the second cancels the first without a step,
  // and close() also cancels at once.
  auto first = OnScreenKeyboard::open("a");
  OnScreenKeyboard::Options options;
  options.placeholder = "Default Keyboard";
  auto second = OnScreenKeyboard::open("b", options);
  EXPECT_TRUE(first->canceled());
  EXPECT_EQ(OnScreenKeyboard::current(), second);
  EXPECT_EQ(second->options().placeholder, "Default Keyboard");
  second->close();
  EXPECT_TRUE(second->canceled());
  EXPECT_EQ(OnScreenKeyboard::current(), nullptr);

  auto third = OnScreenKeyboard::open("c");
  in.keyboardCancel();
  playAll(h, in);
  EXPECT_TRUE(third->canceled());
  auto fourth = OnScreenKeyboard::open("d");
  // The cancel is played after done has finished the keyboard, so it must not change the status.
  // The typed "e" is appended to the opening text "d".
  in.typeText("e").keyboardDone().keyboardCancel();
  playAll(h, in);
  EXPECT_TRUE(fourth->done());
  EXPECT_EQ(fourth->text(), "de");
}

}  // namespace
}  // namespace eng::test
