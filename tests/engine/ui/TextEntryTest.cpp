// The text entry box a desktop draws for the on-screen keyboard.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/ScreenGuard.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

TEST(TextEntry, DesktopShowsTheOpenKeyboardsTextInABox) {
  ScreenGuard keep;
  Harness h;
  h.load("UiWorld");  // no control under the box
  UiSystem& ui = UiSystem::of(h.world());
  InputInjector in(h.world());
  const size_t widgets = ui.drawList().size();

  OnScreenKeyboard::Options options;
  options.placeholder = "Default Keyboard";
  auto keyboard = OnScreenKeyboard::open("", options);
  h.step();
  auto list = ui.drawList();
  ASSERT_EQ(list.size(), widgets + 2);  // a box and its text, over everything
  const UiDrawItem& box = list[widgets];
  const UiDrawItem& text = list[widgets + 1];
  EXPECT_EQ(box.kind, UiDrawItem::Kind::Image);
  EXPECT_EQ(text.kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(text.text, "Default Keyboard");
  EXPECT_LT(text.color.a, 1.0f);  // a placeholder is dimmed
  EXPECT_EQ(text.alignment, TextAlignment::MiddleLeft);

  in.typeText("Orc's Camp");
  in.moveMouse(box.rect.center());
  h.step(3);
  list = ui.drawList();
  ASSERT_EQ(list.size(), widgets + 2);
  EXPECT_EQ(list.back().text, "Orc's Camp");
  EXPECT_EQ(list.back().color.a, 1.0f);
  EXPECT_TRUE(ui.isPointerOverControl());  // the box keeps presses from the world

  in.keyboardDone();
  h.step(2);
  EXPECT_TRUE(keyboard->done());
  EXPECT_EQ(ui.drawList().size(), widgets);
  EXPECT_FALSE(ui.isPointerOverControl());

  // A phone draws its own keyboard: no box.
  screen().hasOnScreenKeyboard = true;
  OnScreenKeyboard::open("AB");
  h.step();
  EXPECT_EQ(ui.drawList().size(), widgets);
}

}  // namespace
}  // namespace eng::test
