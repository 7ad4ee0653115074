// Screen canvases: anchored elements laid out in pixels from the 800 x 480
// reference, on screens of other sizes and shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/ScreenGuard.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

void expectRect(const RectTransform& rt, UiRect want) {
  SCOPED_TRACE(rt.object().name());
  const auto got = rt.screenRect();
  ASSERT_TRUE(got.has_value());
  EXPECT_NEAR(got->min.x, want.min.x, 1e-3f);
  EXPECT_NEAR(got->min.y, want.min.y, 1e-3f);
  EXPECT_NEAR(got->max.x, want.max.x, 1e-3f);
  EXPECT_NEAR(got->max.y, want.max.y, 1e-3f);
}

TEST(Layout, AnchoredElementsFollowTheScreenSize) {
  ScreenGuard keep;
  Harness h;
  h.load("UiLayout");
  auto rect = [&](const char* path) { return h.find(path)->get<RectTransform>(); };
  struct Case {
    int width, height;
    float scale;  // the smaller of width / 800 and height / 480
    UiRect topRight, bottomBar, txtGrp1, centre, corner;
  } cases[] = {
      {800,
       480,
       1.0f,
       {{690, 420}, {790, 470}},
       {{10, 10}, {790, 70}},
       {{15, 15}, {55, 65}},
       {{350, 215}, {450, 265}},
       {{430, 255}, {450, 265}}},
      // Wider than the reference: height decides, the bar stretches across.
      {1280,
       720,
       1.5f,
       {{1115, 630}, {1265, 705}},
       {{15, 15}, {1265, 105}},
       {{22.5f, 22.5f}, {82.5f, 97.5f}},
       {{565, 322.5f}, {715, 397.5f}},
       {{685, 382.5f}, {715, 397.5f}}},
      // Narrower than the reference: width decides, so all of it still fits.
      {1024,
       768,
       1.28f,
       {{883.2f, 691.2f}, {1011.2f, 755.2f}},
       {{12.8f, 12.8f}, {1011.2f, 89.6f}},
       {{19.2f, 19.2f}, {70.4f, 83.2f}},
       {{448, 352}, {576, 416}},
       {{550.4f, 403.2f}, {576, 416}}},
  };
  // One world throughout: rectangles follow a change of the screen size at once.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    screen().width = c.width;
    screen().height = c.height;
    EXPECT_FLOAT_EQ(h.find("Canvas")->get<Canvas>()->scaleFactor(), c.scale);
    expectRect(*rect("Canvas/TopRight"), c.topRight);
    expectRect(*rect("Canvas/BottomBar"), c.bottomBar);
    expectRect(*rect("Canvas/BottomBar/txtGrp1"), c.txtGrp1);
    expectRect(*rect("Canvas/Centre"), c.centre);         // scaled by half about its pivot
    expectRect(*rect("Canvas/Centre/Corner"), c.corner);  // the parent's scale applies too

    // The draw list carries the same rectangle, the font size in pixels and a clamped colour.
    const int id = h.find("Canvas/BottomBar/txtGrp1")->instanceId();
    int texts = 0;
    for (const UiDrawItem& item : UiSystem::of(h.world()).drawList()) {
      if (item.objectId != id) continue;
      ++texts;
      EXPECT_EQ(item.kind, UiDrawItem::Kind::Text);
      EXPECT_EQ(item.rect, *rect("Canvas/BottomBar/txtGrp1")->screenRect());
      EXPECT_FLOAT_EQ(item.fontSize, 20.0f * c.scale);
      EXPECT_EQ(item.font, "Fonts/ObelixProB-cyr");
      EXPECT_EQ(item.alignment, TextAlignment::MiddleCenter);
      EXPECT_EQ(item.color, glm::vec4(1.0f));
    }
    EXPECT_EQ(texts, 1);
  }
}

TEST(Layout, TheInterfaceScaleGrowsElementsThatStayAnchoredToTheEdges) {
  ScreenGuard keep;
  struct KeepScale {
    ~KeepScale() { Canvas::setInterfaceScale(1.0f); }
  } keepScale;
  Harness h;
  h.load("UiLayout");
  auto rect = [&](const char* path) { return h.find(path)->get<RectTransform>(); };
  screen().width = 800;
  screen().height = 480;
  struct Case {
    float interfaceScale, applied;  // asked, then as kept (clamped to 0.5..2, NaN gives 1)
    UiRect topRight, bottomBar;
  } cases[] = {
      {1.5f, 1.5f, {{635, 390}, {785, 465}}, {{15, 15}, {785, 105}}},
      {0.75f, 0.75f, {{717.5f, 435}, {792.5f, 472.5f}}, {{7.5f, 7.5f}, {792.5f, 52.5f}}},
      {3.0f, 2.0f, {{580, 360}, {780, 460}}, {{20, 20}, {780, 140}}},
      {std::nanf(""), 1.0f, {{690, 420}, {790, 470}}, {{10, 10}, {790, 70}}},
  };
  const Canvas& canvas = *h.find("Canvas")->get<Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interfaceScale);
    Canvas::setInterfaceScale(c.interfaceScale);
    EXPECT_FLOAT_EQ(Canvas::interfaceScale(), c.applied);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.applied);
    // The screen in reference units shrinks as the elements grow.
    EXPECT_NEAR(canvas.referenceRect().max.x, 800.0f / c.applied, 1e-3f);
    EXPECT_NEAR(canvas.referenceRect().max.y, 480.0f / c.applied, 1e-3f);
    expectRect(*rect("Canvas/TopRight"), c.topRight);
    expectRect(*rect("Canvas/BottomBar"), c.bottomBar);
    h.step();
    const int id = h.find("Canvas/BottomBar/txtGrp1")->instanceId();
    int texts = 0;
    for (const UiDrawItem& item : UiSystem::of(h.world()).drawList()) {
      if (item.objectId != id) continue;
      ++texts;
      EXPECT_FLOAT_EQ(item.fontSize, 20.0f * c.applied);
    }
    EXPECT_EQ(texts, 1);
  }
  // The screen size still decides the base factor.
  screen().width = 1280;
  screen().height = 720;
  Canvas::setInterfaceScale(1.25f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.875f);
}

TEST(Layout, SetScreenPositionPutsThePivotOnAPixel) {
  ScreenGuard keep;
  Harness h;
  h.load("UiLayout");
  screen().width = 1280;
  screen().height = 720;
  for (const char* path : {"Canvas/TopRight", "Canvas/BottomBar/txtGrp1", "Canvas/Centre/Corner"}) {
    SCOPED_TRACE(path);
    RectTransform* rt = h.find(path)->get<RectTransform>();
    const glm::vec2 size = rt->screenRect()->size();
    rt->setScreenPosition({300.0f, 200.0f});
    const auto at = rt->screenPosition();
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, 300.0f, 1e-3f);
    EXPECT_NEAR(at->y, 200.0f, 1e-3f);
    EXPECT_NEAR(rt->screenRect()->width(), size.x, 1e-3f);  // moved, not resized
    EXPECT_NEAR(rt->screenRect()->min.x, 300.0f - rt->pivot.x * size.x, 1e-3f);
  }
  // An element outside any canvas has no screen rectangle and is not moved.
  Object& loose = h.world().create("Loose");
  RectTransform& rt = loose.add<RectTransform>();
  rt.setScreenPosition({5.0f, 5.0f});
  EXPECT_FALSE(rt.screenRect().has_value());
  EXPECT_EQ(rt.anchoredPosition, glm::vec2(0.0f));
}

}  // namespace
}  // namespace eng::test
