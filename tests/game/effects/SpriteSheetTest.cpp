// The animated textures: a sheet cut once into frames, top row first; the
// frame shown follows the scene's scaled time and starts over; the texture
// scrolls with the frame time; a sheet that cannot be cut is logged once and
// left alone. Both components do the same work, so every test runs on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/core/World.h"
#include "game/effects/HTLiquidSpriteSheet.h"
#include "game/effects/WaterAnim.h"
#include "tests/support/Harness.h"

namespace {

// Every pixel tells where it stands on the sheet: red x / 255, green y / 255.
std::shared_ptr<eng::Texture> sheet(int width, int height) {
  auto t = std::make_shared<eng::Texture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t->setPixel(x, y, {x / 255.0f, y / 255.0f, 0.5f, 1.0f});
  t->apply();
  return t;
}

// The sheet pixel a frame's pixel came from.
glm::ivec2 origin(const eng::Texture& frame, int x, int y) {
  const glm::vec4 c = frame.getPixel(x, y);
  return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255))};
}

eng::MeshRenderer* rendererOf(HTLiquidSpriteSheet& c) {
  return c._renderer.get();
}
eng::MeshRenderer* rendererOf(WaterAnim& c) {
  return c.rend.get();
}

template <class T>
class SpriteSheet : public ::testing::Test {
 protected:
  // An object with a renderer showing `texture` and the animation on it;
  // started by the first step.
  T& make(std::shared_ptr<const eng::Texture> texture, int columns, int rows, int count,
          int fps = 8, bool withRenderer = true) {
    eng::Object& o = h.world().create("Eau");
    o.transform().setLocalPosition({3, -0.2f, 4});
    if (withRenderer) o.add<eng::MeshRenderer>().material.texture = std::move(texture);
    T& c = o.add<T>();
    c.uvAnimationTileX = columns;
    c.uvAnimationTileY = rows;
    c.spriteCount = count;
    c.framesPerSecond = fps;
    return c;
  }
  // The place in the frames of the texture shown, -1 for another.
  static int shown(T& c) {
    const auto& frames = c._diffuseTexture;
    auto it = std::find(frames.begin(), frames.end(), rendererOf(c)->material.texture);
    return it == frames.end() ? -1 : int(it - frames.begin());
  }
  double elapsed(T& c) { return h.world().time().time() - double(c._startTime); }

  eng::test::Harness h{64};  // 1/64 s frames add up exactly
};

using Components = ::testing::Types<HTLiquidSpriteSheet, WaterAnim>;
TYPED_TEST_SUITE(SpriteSheet, Components);

TYPED_TEST(SpriteSheet, CutsTheFramesFromTheTopRowDownEachRowLeftToRight) {
  struct Case {
    int width, height, columns, rows, count;
  };
  const Case cases[] = {
      {64, 64, 4, 4, 16},  // the whole sheet
      {64, 64, 4, 4, 10},  // the top two rows and two cells of the third
      {66, 67, 4, 4, 16},  // 2 columns at the right and 3 rows at the top are left out
      {30, 20, 3, 1, 3},   // one row
      {7, 9, 1, 1, 1},     // one cell, the whole sheet
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.width << "x" << k.height << " in " << k.columns << "x"
                                      << k.rows << ", " << k.count << " frames");
    auto texture = sheet(k.width, k.height);
    const uint64_t serial = texture->serial();
    auto& c = this->make(texture, k.columns, k.rows, k.count);
    this->h.step();
    const int w = k.width / k.columns, h = k.height / k.rows;
    ASSERT_EQ(c._diffuseTexture.size(), size_t(k.count));
    for (int i = 0; i < k.count; ++i) {
      const eng::Texture& f = *c._diffuseTexture[size_t(i)];
      const int column = i % k.columns, row = k.rows - 1 - i / k.columns;
      ASSERT_EQ(f.width(), w);
      ASSERT_EQ(f.height(), h);
      EXPECT_EQ(origin(f, 0, 0), glm::ivec2(column * w, row * h)) << "frame " << i;
      EXPECT_EQ(origin(f, w - 1, h - 1), glm::ivec2(column * w + w - 1, row * h + h - 1));
    }
    // The sheet itself is not written on.
    EXPECT_EQ(texture->serial(), serial);
  }
}

TYPED_TEST(SpriteSheet, SixteenFramesAtEightASecondShowEachCellInTurnAndStartOverEveryTwoSeconds) {
  auto& c = this->make(sheet(64, 64), 4, 4, 16);
  this->h.step();
  const float start = c._startTime;
  ASSERT_EQ(this->shown(c), 0);
  EXPECT_EQ(origin(*rendererOf(c)->material.texture, 0, 0), glm::ivec2(0, 48));  // top left
  for (int i = 1; i <= 64 * 6; ++i) {
    this->h.step();
    const double t = this->elapsed(c);
    ASSERT_EQ(this->shown(c), int(std::floor(t * 8)) % 16) << t << " s after the start";
    if (std::fmod(t, 2.0) >= 15.0 / 8) {
      ASSERT_EQ(origin(*rendererOf(c)->material.texture, 0, 0), glm::ivec2(48, 0))
          << "the bottom right cell, " << t << " s after the start";
    }
  }
  // All sixteen cells fit the count: the grid's modulo starts over, not the clock.
  EXPECT_EQ(c._startTime, start);
}

TYPED_TEST(SpriteSheet, TenFramesOfSixteenCellsShowZeroToNineThenStartOverFromNow) {
  auto& c = this->make(sheet(64, 64), 4, 4, 10);
  std::vector<int> order;
  std::vector<double> restarts;
  for (int i = 0; i < 64 * 3; ++i) {
    const float before = c._startTime;
    this->h.step();
    if (i > 0 && c._startTime != before) restarts.push_back(this->h.world().time().time());
    const int f = this->shown(c);
    if (order.empty() || order.back() != f) order.push_back(f);
  }
  // Restarts at 1.25 s and 2.5 s; the last frame is 2.98 s after the start.
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1,
                                     2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3};
  EXPECT_EQ(order, expected);
  ASSERT_EQ(restarts.size(), 2u);
  EXPECT_DOUBLE_EQ(restarts[1] - restarts[0], 10.0 / 8);
}

TYPED_TEST(SpriteSheet, TheOffsetGrowsWithTheScaledFrameTimeAndTheScaleIsTheTextureSize) {
  auto& c = this->make(sheet(64, 64), 4, 4, 16);
  c.textureSize = {3, 2};
  c.scrollSpeed = {0.5f, -0.25f};
  this->h.runSeconds(2);
  const eng::Material& m = rendererOf(c)->material;
  EXPECT_NEAR(c.currentOffset.x, 1.0f, 1e-4);
  EXPECT_NEAR(c.currentOffset.y, -0.5f, 1e-4);
  EXPECT_EQ(m.textureOffset, c.currentOffset);
  EXPECT_EQ(m.textureScale, glm::vec2(3, 2));
  // Paused: neither the offset nor the frame moves.
  const int frame = this->shown(c);
  const glm::vec2 offset = c.currentOffset;
  this->h.world().time().setTimeScale(0);
  this->h.runSeconds(0.5);
  EXPECT_EQ(c.currentOffset, offset);
  EXPECT_EQ(this->shown(c), frame);
}

TYPED_TEST(SpriteSheet, AnimatesItsOwnObjectsMaterialOnly) {
  auto texture = sheet(64, 64);
  auto& c = this->make(texture, 4, 4, 16);
  eng::Object& other = this->h.world().create("AutreEau");
  other.add<eng::MeshRenderer>().material.texture = texture;
  this->h.runSeconds(1);
  EXPECT_GE(this->shown(c), 0);
  EXPECT_EQ(other.get<eng::MeshRenderer>()->material.texture, texture);
  EXPECT_EQ(other.get<eng::MeshRenderer>()->material.textureOffset, glm::vec2(0));
}

TYPED_TEST(SpriteSheet, ASheetThatCannotBeCutIsLoggedOnceAndLeftAlone) {
  struct Case {
    const char* what;
    int width, columns, rows, count;
    bool texture, renderer;
  };
  const Case cases[] = {
      {"no columns", 64, 0, 4, 16, true, true},
      {"no rows", 64, 4, 0, 16, true, true},
      {"negative columns", 64, -4, 4, 16, true, true},
      {"more frames than cells", 64, 4, 4, 17, true, true},
      {"no frames", 64, 4, 4, 0, true, true},
      {"cells under a pixel", 3, 4, 4, 16, true, true},
      {"no texture", 64, 4, 4, 16, false, true},
      {"no renderer", 64, 4, 4, 16, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    eng::LogCapture log;
    auto texture = k.texture ? sheet(k.width, k.width) : nullptr;
    auto& c = this->make(texture, k.columns, k.rows, k.count, 8, k.renderer);
    c.scrollSpeed = {1, 1};
    this->h.runSeconds(1);
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("/Eau: ") == 0; }),
              1);
    EXPECT_TRUE(std::all_of(c._diffuseTexture.begin(), c._diffuseTexture.end(),
                            [](const auto& f) { return f == nullptr; }));
    EXPECT_EQ(c.currentOffset, glm::vec2(0));
    if (eng::MeshRenderer* r = c.object().template get<eng::MeshRenderer>()) {
      EXPECT_EQ(r->material.texture, texture);
      EXPECT_EQ(r->material.textureOffset, glm::vec2(0));
    }
    this->h.world().destroy(c.object());
    this->h.step();
  }
}

TEST(WaterAnimStart, RemembersItsTransformAndStartingHeight) {
  eng::test::Harness h;
  eng::Object& o = h.world().create("Eau");
  o.transform().setLocalPosition({3, -0.2f, 4});
  o.add<eng::MeshRenderer>().material.texture = sheet(8, 8);
  WaterAnim& w = o.add<WaterAnim>();
  w.uvAnimationTileX = w.uvAnimationTileY = 2;
  w.spriteCount = 4;
  h.step();
  EXPECT_EQ(w._transform, &o.transform());
  EXPECT_FLOAT_EQ(w.yValue, -0.2f);
  EXPECT_EQ(w.rend.get(), o.get<eng::MeshRenderer>());
}

}  // namespace
