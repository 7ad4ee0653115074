// The fog of war on screen: the cells the player's units uncover open the fog
// around them, as the camera of a match sees it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Camera.h"
#include "engine/core/Graphics.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "game/ExecutionOrder.h"
#include "game/control/FogOfWar.h"
#include "tests/support/Harness.h"
#include "tests/window/WindowRun.h"

// Marks the cells around its object that a player's unit uncovers every 0.5 s.
class FogScout : public eng::Behaviour {
 public:
  void onUpdate() override {
    int column = 0, row = 0;
    if (!FogOfWar::cellOf(transform().position(), column, row)) return;
    const int cells[8][2] = {{-2, -4}, {-3, -4}, {-3, -5}, {-3, -6},
                             {-4, -4}, {-5, -4}, {-5, -5}, {-5, -6}};
    for (const auto& c : cells) FogOfWar::markSeen(column + c[0], row + c[1]);
  }
};
ENG_COMPONENT(FogScout, order::Units) {}

namespace eng::test {
namespace {

// Ground shows green through the fog; the fog is grey.
bool cleared(uint32_t rgb) {
  const int r = int(rgb >> 16), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
  return g > r + 30 && g > b + 30;
}

TEST(FogWindow, TheFogOpensAroundTheUnitsThatUncoverIt) {
  if (!haveDisplay()) GTEST_SKIP() << "no display (make test starts one)";
  WindowOptions o;
  o.width = 800;
  o.height = 480;
  o.resizable = false;
  Window window(o);
  TempDir dir;
  const std::string png = (dir.path() / "fog.png").string();
  {
    Harness h;
    Renderer::install(h.world(), window);
    h.load("FogWindow");
    for (int i = 0; i < 30; ++i) {  // past the first redraws
      if (i == 29) Graphics::requestScreenshot(png);
      window.pollEvents();
      h.step();
      window.swap();
    }
    const Image img = loadPng(png);
    ASSERT_EQ(img.width, 800);
    // Set VASKOR_SHOT_DIR to keep the picture and look at it.
    if (const char* keep = std::getenv("VASKOR_SHOT_DIR"))
      std::filesystem::copy_file(png, std::filesystem::path(keep) / "FogWindow.png",
                                 std::filesystem::copy_options::overwrite_existing);

    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    struct Unit {
      const char* name;
      glm::vec2 at;  // on screen, pixels from the top left
      glm::dvec2 sum{0};
      int clearedPixels = 0;
      glm::ivec2 low{1 << 20}, high{-1};  // the hole's bounds on screen
    };
    std::vector<Unit> units;
    for (const char* name : {"Red", "Blue", "Yellow", "Cyan", "Purple"}) {
      Object* o = h.find(name);
      ASSERT_NE(o, nullptr);
      const glm::vec3 s = camera->worldToScreenPoint(o->transform().position());
      units.push_back({name, {s.x, float(img.height) - s.y}});
    }
    // Every cleared pixel belongs to the hole of the nearest unit.
    int fogged = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        if (!cleared(img.at(x, y))) {
          ++fogged;
          continue;
        }
        Unit* nearest = &units[0];
        for (Unit& u : units)
          if (glm::distance(u.at, glm::vec2(x, y)) < glm::distance(nearest->at, glm::vec2(x, y)))
            nearest = &u;
        nearest->sum += glm::dvec2(x, y);
        ++nearest->clearedPixels;
        nearest->low = glm::min(nearest->low, glm::ivec2(x, y));
        nearest->high = glm::max(nearest->high, glm::ivec2(x, y));
      }
    EXPECT_GT(fogged, img.width * img.height * 3 / 4) << "the rest of the map stays fogged";
    for (const Unit& u : units) {
      SCOPED_TRACE(u.name);
      ASSERT_GT(u.clearedPixels, 1000);
      const glm::vec2 middle = glm::vec2(u.sum / double(u.clearedPixels));
      const glm::vec2 size = glm::vec2(u.high - u.low);
      const glm::vec2 miss = glm::abs(middle - u.at);
      std::printf("%-6s unit (%.0f, %.0f), hole middle (%.0f, %.0f), size %.0f x %.0f\n", u.name,
                  u.at.x, u.at.y, middle.x, middle.y, size.x, size.y);
      // The plane floats above the units, so away from the middle of the view
      // the holes drift outward; the unit still stands inside its hole.
      EXPECT_LT(miss.x, size.x * 0.45f);
      EXPECT_LT(miss.y, size.y * 0.45f);
      if (std::string_view(u.name) == "Blue") {  // in the middle of the view
        EXPECT_LT(miss.x, size.x * 0.12f);
        EXPECT_LT(miss.y, size.y * 0.12f);
      }
      // The unit itself shows through, in its own colour: not the ground, not grey fog.
      const uint32_t seen = img.at(int(u.at.x), int(u.at.y));
      const uint32_t r = seen >> 16, g = (seen >> 8) & 0xFF, b = seen & 0xFF;
      EXPECT_FALSE(cleared(seen));
      EXPECT_GT(std::max({r, g, b}) - std::min({r, g, b}), 60u) << std::hex << seen;
    }
  }
}

}  // namespace
}  // namespace eng::test
