// The world-space canvas ("Canvas3D"): life bars drawn as quads where their
// transforms put them, filled by scale or by fill amount.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Frustum.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/ScreenGuard.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

const UiDrawItem* itemOf(const std::vector<UiDrawItem>& list, const Object& o) {
  for (const UiDrawItem& item : list)
    if (item.objectId == o.instanceId()) return &item;
  return nullptr;
}

void expectNear(glm::vec3 got, glm::vec3 want) {
  EXPECT_NEAR(glm::distance(got, want), 0.0f, 1e-4f) << got.x << ", " << got.y << ", " << got.z;
}

TEST(WorldCanvas, ElementDrawsAtItsWorldPositionWithItsRotation) {
  Harness h;
  h.load("UiWorld");
  Object* bar = h.find("Canvas3D/LifeBar");
  Object* fill = h.find("Canvas3D/LifeBar/imgLife");
  // As a unit places its bar: above the unit, turned 50 degrees about x.
  const glm::vec3 at{10.0f, 6.0f, 5.0f};
  bar->transform().setPositionAndRotation(at, eulerToQuat({50.0f, 0.0f, 0.0f}));
  fill->transform().setLocalScale({0.5f, 1.0f, 1.0f});  // half its life left
  h.step();

  const auto& list = UiSystem::of(h.world()).drawList();
  const UiDrawItem* b = itemOf(list, *bar);
  const UiDrawItem* f = itemOf(list, *fill);
  ASSERT_TRUE(b && f);
  EXPECT_TRUE(b->worldSpace);
  expectNear(b->position, at);
  expectNear((b->corners[0] + b->corners[2]) * 0.5f, at);  // the pivot is its middle
  const Transform& t = bar->transform();
  expectNear(b->corners[1] - b->corners[0], t.right() * 2.0f);  // 2 world units wide
  expectNear(b->corners[3] - b->corners[0], t.up() * 0.25f);    // in its own tilted plane
  expectNear(b->corners[2] - b->corners[1], t.up() * 0.25f);
  EXPECT_NEAR(glm::dot(glm::cross(t.right(), t.up()), t.forward()), 1.0f, 1e-4f);

  // The fill keeps its left edge on the bar's and shrinks toward it.
  expectNear(f->corners[0], b->corners[0]);
  expectNear(f->corners[1] - f->corners[0], t.right() * 1.0f);
  EXPECT_EQ(f->texture, "Textures/LifeBar");
  EXPECT_EQ(f->uvMin, glm::vec2(0.25f, 0.0f));
  EXPECT_EQ(f->uvMax, glm::vec2(1.25f, 1.0f));

  // The same by fill amount: the quad and the texture are both cut at the fraction.
  fill->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  fill->get<Image>()->fillAmount = 0.25f;
  f = itemOf(UiSystem::of(h.world()).drawList(), *fill);
  ASSERT_TRUE(f);
  expectNear(f->corners[1] - f->corners[0], t.right() * 0.5f);
  EXPECT_EQ(f->uvMax, glm::vec2(0.5f, 1.0f));

  // World quads come before every screen item; a hidden bar is not drawn.
  const auto& again = UiSystem::of(h.world()).drawList();
  ASSERT_FALSE(again.empty());
  EXPECT_TRUE(again.front().worldSpace);
  EXPECT_FALSE(again.back().worldSpace);
  EXPECT_EQ(again.back().text, "450");
  bar->setActive(false);
  EXPECT_EQ(itemOf(UiSystem::of(h.world()).drawList(), *fill), nullptr);
}

TEST(WorldCanvas, BarsOutsideTheViewAreLeftOutOfTheList) {
  ScreenGuard guard;
  screen().width = 800;
  screen().height = 480;
  Harness h;
  h.load("UiWorld");
  // At the origin looking along +z: at depth 10 the view reaches x = +-9.62.
  Camera& cam = h.world().create("Main Camera").add<Camera>();
  cam.fieldOfView = 60.0f;
  Object* bar = h.find("Canvas3D/LifeBar");  // 2 wide about its middle
  Object* fill = h.find("Canvas3D/LifeBar/imgLife");
  ASSERT_TRUE(bar && fill);
  UiSystem& ui = UiSystem::of(h.world());
  struct Case {
    const char* where;
    glm::vec3 at;
    bool seen;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true},
      {"behind", {0, 0, -10}, false},
      {"across the right edge", {10.4f, 0, 10}, true},
      {"just past the right edge", {11.5f, 0, 10}, false},
      {"across the top edge", {0, 5.8f, 10}, true},
      {"far above", {0, 40, 10}, false},
  };
  for (const Case& c : cases) {
    bar->transform().setPosition(c.at);
    const Frustum view = Frustum::of(cam);
    const auto& list = ui.drawList(&view);
    EXPECT_EQ(itemOf(list, *bar) != nullptr, c.seen) << c.where;
    EXPECT_EQ(itemOf(list, *fill) != nullptr, c.seen) << c.where;
    ASSERT_FALSE(list.empty()) << c.where;
    EXPECT_EQ(list.back().text, "450") << "screen items stay: " << c.where;
    EXPECT_EQ(ui.drawList().size(), 3u) << "without a view every item is listed: " << c.where;
  }

  // A world text is kept while its letters may reach into the view, though
  // its own rectangle is outside it.
  bar->transform().setPosition({12.0f, 0, 10});
  Text& label = fill->add<Text>();
  label.text = "a long name over the bar";
  label.fontSize = 1;
  fill->get<Image>()->setEnabled(false);
  fill->transform().setPosition({-14.0f, 0, 10});  // its rectangle: x from -14 to -12
  const Frustum view = Frustum::of(cam);
  EXPECT_NE(itemOf(ui.drawList(&view), *fill), nullptr);
  fill->transform().setPosition({-80.0f, 0, 10});
  EXPECT_EQ(itemOf(ui.drawList(&view), *fill), nullptr);
}

}  // namespace
}  // namespace eng::test
