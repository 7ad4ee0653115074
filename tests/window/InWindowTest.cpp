// The engine in a real window, in this process: input reaches the interface
// and what is drawn can be read back.
#include <gtest/gtest.h>

#include "engine/core/Graphics.h"
#include "engine/input/InputInjector.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/window/WindowRun.h"

namespace eng::test {
namespace {

class InWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!haveDisplay()) GTEST_SKIP() << "no display (make test starts one)";
    WindowOptions o;
    o.width = 800;
    o.height = 480;
    o.resizable = false;
    window = std::make_unique<Window>(o);
    h = std::make_unique<Harness>();
    Renderer::install(h->world(), *window);
  }
  void TearDown() override {
    h.reset();  // the world goes before the window and its context
    window.reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      window->pollEvents();
      h->step();
      window->swap();
    }
  }
  std::unique_ptr<Window> window;
  std::unique_ptr<Harness> h;
  TempDir dir;
};

TEST_F(InWindow, AClickOnTheDemoButtonChangesItsText) {
  h->load("Demo");
  frames(2);
  Object* button = h->find("ButtonNext");
  Text* message = h->component<Text>("Message");
  ASSERT_TRUE(button && message);
  const std::string before = message->text;
  const auto rect = button->get<RectTransform>()->screenRect();
  ASSERT_TRUE(rect);
  InputInjector(h->world()).click(rect->center());
  frames(4);
  EXPECT_NE(message->text, before);

  // The frame shows the panel and the scene around it.
  const std::string png = (dir.path() / "demo.png").string();
  Graphics::requestScreenshot(png);
  frames(1);
  const Image img = loadPng(png);
  ASSERT_EQ(img.width, 800);
  EXPECT_GT(img.distinctColours(), 200u);
  EXPECT_GT(Graphics::lastDrawCalls(), 3);
}

}  // namespace
}  // namespace eng::test
