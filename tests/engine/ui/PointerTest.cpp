// What the pointer hits: draw order across canvases, siblings and children;
// hidden panels and non-targets let it through; "is the pointer over a
// control" for the mouse and for every finger.
#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

std::string hitName(UiSystem& ui, glm::vec2 p) {
  Object* o = ui.hitTest(p);
  return o ? o->name() : "";
}

TEST(Pointer, HitsFollowDrawOrderAndSkipHiddenPanels) {
  Harness h;
  h.load("UiMenu");
  UiSystem& ui = UiSystem::of(h.world());
  struct Case {
    glm::vec2 at;
    const char* hit;
  } cases[] = {
      {{300, 240}, "BtnHit"},      // a child over its parent; its text label is no target
      {{500, 240}, "Front"},       // a later sibling over an earlier one
      {{550, 190}, "FrontChild"},  // deeper still
      {{600, 300}, "Popup"},       // a canvas of higher sort order, though created first
      {{250, 350}, "Back"},        // an image that is no raycast target lets it through
      {{100, 60}, ""},             // a hidden panel takes nothing
      {{20, 20}, ""},              // empty screen; the world-space canvas never takes it
      {{200, 90}, "Back"},         // bottom left corner belongs to the rectangle...
      {{600, 390}, ""},            // ...the top right one does not
  };
  for (const Case& c : cases) EXPECT_EQ(hitName(ui, c.at), c.hit) << c.at.x << ", " << c.at.y;

  Object* front = h.find("Canvas/Front");
  Object* overlay = h.find("Overlay");
  front->setActive(false);
  EXPECT_EQ(hitName(ui, {500, 240}), "Back");
  front->setActive(true);
  overlay->setActive(false);
  EXPECT_EQ(hitName(ui, {600, 300}), "Front");
  overlay->setActive(true);
  EXPECT_EQ(hitName(ui, {600, 300}), "Popup");
  // A disabled canvas is no canvas: nothing of it takes the pointer.
  h.find("Canvas")->get<Canvas>()->setEnabled(false);
  EXPECT_EQ(hitName(ui, {300, 240}), "");
}

TEST(Pointer, OverAControlForTheMouseAndForAnyFinger) {
  Harness h;
  h.load("UiMenu");
  UiSystem& ui = UiSystem::of(h.world());
  InputInjector in(h.world());

  in.moveMouse({500, 150});  // over Front
  h.step(2);
  EXPECT_TRUE(ui.isPointerOverControl());
  EXPECT_FLOAT_EQ(ui.pointerYFromTop(), 480.0f - 150.0f);

  in.moveMouse({20, 20});
  h.step(2);
  EXPECT_FALSE(ui.isPointerOverControl());

  // The first finger lands on empty space (the pointer follows it), a second on a control.
  InputInjector second(h.world());
  in.hold({30, 30}, 1.0f);
  second.wait(3).hold({500, 150}, 0.5f);
  h.step(2);
  EXPECT_FALSE(ui.isPointerOverControl());
  h.step(4);
  EXPECT_EQ(ui.pointer().position, glm::vec2(30, 30));
  EXPECT_TRUE(ui.isPointerOverControl());

  // Hiding the panel under the finger frees the pointer at once.
  h.find("Canvas/Front")->setActive(false);
  h.find("Canvas/Back")->setActive(false);
  EXPECT_FALSE(ui.isPointerOverControl());
}

}  // namespace
}  // namespace eng::test
