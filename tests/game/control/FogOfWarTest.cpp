// The fog of war: the grid of seen cells, its mapping to the map, the camp's
// cleared block and the redraw that uploads the fog texture only on a change.
#include "game/control/FogOfWar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/control/FogObject.h"
#include "tests/support/Harness.h"
#include "tests/support/PngFile.h"

namespace eng::test {
namespace {

// FogField: a 512-wide plane over a 256-texel fog, so 2 world units a cell
// and the cell of (x, z) is ((x + 256) / 2, (z + 256) / 2); the camp stands
// at (10, 0, 20), in cell (133, 138).
constexpr int campColumn = 133, campRow = 138;

bool transparent(const Texture& t, int i, int j) {
  return t.getPixel(i, j).a == 0.0f;
}

int seenCount() {
  int n = 0;
  for (int i = 0; i < FogOfWar::tabPixel.width(); ++i)
    for (int j = 0; j < FogOfWar::tabPixel.height(); ++j) n += FogOfWar::tabPixel.get(i, j);
  return n;
}

class Fog : public testing::Test {
 protected:
  FogOfWar& field() {
    h.load("FogField");
    auto* fog = h.component<FogOfWar>("FogOfWar");
    if (!fog) throw std::runtime_error("FogField has no fog plane");
    return *fog;
  }
  // A fog plane made in code: `scale` wide, over the given image.
  FogOfWar& plane(float scale, std::shared_ptr<const Texture> image) {
    Object& o = h.world().create("FogOfWar");
    o.setActive(false);  // the fields are set before its creation
    o.transform().setLocalScale(glm::vec3(scale));
    o.add<MeshFilter>().primitive = "Plane";
    o.add<MeshRenderer>().material.transparent = true;
    auto& fog = o.add<FogOfWar>();
    fog.fogOfWar = std::move(image);
    o.setActive(true);
    return fog;
  }
  // Runs frames until the texel is clear; the seconds that took, or -1 after 2 s.
  double secondsUntilClear(const Texture& t, int i, int j) {
    for (int frame = 0; frame <= 2 * 60; ++frame) {
      if (transparent(t, i, j)) return frame * double(h.frameTime());
      h.step();
    }
    return -1;
  }
  Harness h;
};

TEST_F(Fog, ThePlaneFloatsAtElevenAndShowsItsOwnCopyOfTheImageMappedFromItsScale) {
  FogOfWar& fog = field();
  EXPECT_EQ(fog.transform().position(), glm::vec3(0, 11, 0)) << "wherever the scene put it";
  ASSERT_TRUE(fog.fogOfWar && fog.newTex);
  EXPECT_NE(fog.newTex.get(), fog.fogOfWar.get());
  EXPECT_EQ(fog.object().get<MeshRenderer>()->material.texture, fog.newTex);
  EXPECT_TRUE(fog._renderer == fog.object().get<MeshRenderer>());
  EXPECT_EQ(FogOfWar::tabPixel.width(), 256);
  EXPECT_EQ(FogOfWar::tabPixel.height(), 256);
  EXPECT_EQ(fog.tabPixelOld.width(), 256);
  EXPECT_EQ(FogOfWar::offset, glm::vec2(256, 256));
  EXPECT_EQ(FogOfWar::scale, 2);
  EXPECT_FLOAT_EQ(fog.wait, 0.3f);

  // Cells truncate toward zero from the plane's corner at (-256, -256).
  struct Case {
    glm::vec3 at;
    int column, row;
  } cases[] = {{{10, 0, 20}, 133, 138},         {{-256, 5, -256}, 0, 0}, {{-254.1f, 0, -254}, 0, 1},
               {{255.9f, 0, 255.9f}, 255, 255}, {{-257, 0, 0}, 0, 128},  {{-258, 0, 0}, -1, 128}};
  for (const Case& c : cases) {
    int column = -99, row = -99;
    ASSERT_TRUE(FogOfWar::cellOf(c.at, column, row));
    EXPECT_EQ(column, c.column) << c.at.x;
    EXPECT_EQ(row, c.row) << c.at.z;
  }
}

TEST_F(Fog, TheCampClearsTheSevenBySixBlockBelowAndLeftOfItsCellButNotItsOwnCell) {
  FogOfWar& fog = field();
  const Texture& shown = *fog.newTex;
  // Cleared at creation: the first pass runs at once.
  for (int i = 0; i < 256; ++i)
    for (int j = 0; j < 256; ++j) {
      const bool inBlock =
          i >= campColumn - 5 && i <= campColumn + 1 && j >= campRow - 6 && j <= campRow - 1;
      ASSERT_EQ(FogOfWar::tabPixel.get(i, j), inBlock) << i << ", " << j;
      ASSERT_EQ(transparent(shown, i, j), inBlock) << i << ", " << j;
    }
  EXPECT_EQ(seenCount(), 42);
  EXPECT_FALSE(FogOfWar::tabPixel.get(campColumn, campRow));
  EXPECT_TRUE(fog.calculate);
  EXPECT_EQ(shown.serial(), fog.fogOfWar->serial() + 1) << "one upload for the whole block";
  // The image the scene shares stays fogged for the next plane.
  EXPECT_EQ(fog.fogOfWar->getPixel(campColumn - 5, campRow - 6).a, 1.0f);
}

TEST_F(Fog, CellsOfTheCampBlockOutsideTheGridAreSkipped) {
  // The shipped plane: 2048 wide over 256 texels, 8 units a cell from (-1024, -1024).
  struct Case {
    glm::vec3 camp;
    int cleared;
  } cases[] = {
      {{-1020, 0, 0}, 2 * 6},    // column 0: only columns 0 and 1 of the block
      {{0, 0, -1020}, 0},        // row 0: the whole block lies below the grid
      {{0, 0, -1000}, 7 * 3},    // row 3: rows 0 to 2 remain
      {{1020, 0, 1020}, 6 * 6},  // top right corner: column c + 1 leaves the grid
      {{5000, 0, 5000}, 0},      // far outside
      {{-1020, 0, -1020}, 0},    // bottom left corner
  };
  const Template tmpl = Template::load("Fog/FogOfWar");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.camp.x << ", " << c.camp.z);
    Object& camp = h.world().create("Camp");
    camp.setTag("BATCAMP");
    camp.transform().setPosition(c.camp);
    Object& fog = h.world().instantiate(tmpl);
    EXPECT_EQ(FogOfWar::scale, 8);
    EXPECT_EQ(seenCount(), c.cleared);
    h.world().destroy(fog);
    h.world().destroy(camp);
    h.step();
  }
}

TEST_F(Fog, AMapWithoutACampStartsFullyFoggedAndAStillMapIsNeverUploaded) {
  h.load("FogNoCamp");
  auto* fog = h.component<FogOfWar>("FogOfWar");
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(seenCount(), 0);
  h.runSeconds(2.0);
  EXPECT_FALSE(fog->calculate);
  EXPECT_EQ(fog->newTex->serial(), fog->fogOfWar->serial()) << "no upload without a change";
  EXPECT_EQ(fog->newTex->rgba(), fog->fogOfWar->rgba());
}

TEST_F(Fog, AFlagSetBetweenTwoPassesShowsAtTheNextPassWithinPointThreeSeconds) {
  FogOfWar& fog = field();
  const Texture& shown = *fog.newTex;
  // Marks at different moments between passes: each shows at the next one.
  struct Case {
    int column, row, framesAfterAPass;
  } cases[] = {{10, 20, 1}, {11, 20, 9}, {200, 250, 17}, {0, 0, 5}, {255, 255, 12}};
  h.step();  // the creation frame's pass is behind us
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << ", " << c.row);
    // Find a pass: the serial moves only at one, so mark a helper cell first.
    FogOfWar::markSeen(c.column, c.row == 0 ? 1 : c.row - 1);
    ASSERT_GE(secondsUntilClear(shown, c.column, c.row == 0 ? 1 : c.row - 1), 0.0);
    h.step(c.framesAfterAPass);
    FogOfWar::markSeen(c.column, c.row);
    EXPECT_FALSE(transparent(shown, c.column, c.row)) << "drawn at a pass, not at the mark";
    const uint64_t before = shown.serial();
    const double took = secondsUntilClear(shown, c.column, c.row);
    EXPECT_GT(took, 0.0);
    EXPECT_LE(took, 0.3 + 1e-6);
    EXPECT_EQ(shown.serial(), before + 1);
  }
}

TEST_F(Fog, SettingASeenFlagAgainChangesNoTexelAndUploadsNothing) {
  FogOfWar& fog = field();
  const Texture& shown = *fog.newTex;
  FogOfWar::markSeen(40, 40);
  h.runSeconds(0.4);
  ASSERT_TRUE(transparent(shown, 40, 40));
  const uint64_t serial = shown.serial();
  const std::vector<uint8_t> pixels = shown.rgba();
  for (int i = 0; i < 10; ++i) {
    FogOfWar::markSeen(40, 40);                       // a unit standing still
    FogOfWar::markSeen(campColumn - 2, campRow - 3);  // inside the camp's block
    h.runSeconds(0.1);
  }
  h.runSeconds(0.6);
  EXPECT_FALSE(fog.calculate);
  EXPECT_EQ(shown.serial(), serial);
  EXPECT_EQ(shown.rgba(), pixels);
}

TEST_F(Fog, EveryPositionIsVisible) {
  const float inf = std::numeric_limits<float>::infinity();
  const glm::vec3 positions[] = {{0, 0, 0},       {10, 0, 20},      {1e7f, -5, -1e7f},
                                 {-3000, 0, 900}, {inf, inf, -inf}, {NAN, 0, NAN}};
  for (const glm::vec3& p : positions) EXPECT_TRUE(FogOfWar::IsVisible(p)) << p.x;
  field();
  for (const glm::vec3& p : positions) EXPECT_TRUE(FogOfWar::IsVisible(p)) << p.x;
}

TEST_F(Fog, MarksBeforeAnyGridOrOnAPlaneNarrowerThanItsTextureAreSkipped) {
  // No fog plane yet in this process.
  int column = -1, row = -1;
  EXPECT_FALSE(FogOfWar::cellOf({10, 0, 20}, column, row));
  FogOfWar::markSeen(0, 0);
  FogOfWar::markSeen(3, -4);
  EXPECT_TRUE(FogOfWar::tabPixel.empty());

  // 200 wide over 256 texels: less than one unit a cell.
  LogCapture log;
  FogOfWar& fog = plane(200, Texture::load("Textures/Fog"));
  EXPECT_EQ(FogOfWar::scale, 0);
  EXPECT_TRUE(log.contains("narrower than its texture"));
  EXPECT_FALSE(FogOfWar::cellOf({10, 0, 20}, column, row));
  EXPECT_FALSE(FogOfWar::cellOf({-100, 0, -100}, column, row));
  h.runSeconds(0.5);
  EXPECT_EQ(fog.newTex->serial(), fog.fogOfWar->serial());

  // Far outside a good grid, or off its edges: skipped too.
  plane(512, Texture::load("Textures/Fog"));
  EXPECT_FALSE(FogOfWar::cellOf({1e30f, 0, 0}, column, row));
  EXPECT_FALSE(FogOfWar::cellOf({NAN, 0, 0}, column, row));
  for (auto [i, j] : {std::pair{-1, 0}, {0, -1}, {256, 0}, {0, 256}, {-5, 300}})
    FogOfWar::markSeen(i, j);
  EXPECT_EQ(seenCount(), 0);
}

TEST_F(Fog, AFogPlaneWithoutAnImageLeavesNoGridAndSaysSo) {
  field();
  ASSERT_FALSE(FogOfWar::tabPixel.empty());
  LogCapture log;
  plane(512, nullptr);
  EXPECT_TRUE(log.contains("no fog texture"));
  EXPECT_TRUE(FogOfWar::tabPixel.empty());
  int column, row;
  EXPECT_FALSE(FogOfWar::cellOf({0, 0, 0}, column, row));
  h.runSeconds(0.5);
}

TEST_F(Fog, ANewPlaneMakesANewGrid) {
  FogOfWar& first = field();
  FogOfWar::markSeen(7, 7);
  h.runSeconds(0.4);
  ASSERT_EQ(seenCount(), 43);

  // The next match: the same scene again starts from a fogged grid and image.
  h.load("FogField");
  h.step();
  FogOfWar& second = *h.component<FogOfWar>("FogOfWar");
  EXPECT_NE(&second, &first);
  EXPECT_EQ(seenCount(), 42) << "the camp's block only";
  EXPECT_FALSE(FogOfWar::tabPixel.get(7, 7));
  EXPECT_FALSE(transparent(*second.newTex, 7, 7));

  // A plane of another size while the last one still stands: the grid follows
  // the newest plane, and the older one stops drawing it.
  const TempDir dir;
  std::vector<uint8_t> grey(64 * 32 * 4, 90);
  ASSERT_TRUE(writePng(dir.path() / "resources/Textures/Small.png", 64, 32, grey));
  Assets::addResourceFolder(dir.path() / "resources");
  FogOfWar& third = plane(640, Texture::load("Textures/Small"));
  EXPECT_EQ(FogOfWar::tabPixel.width(), 64);
  EXPECT_EQ(FogOfWar::tabPixel.height(), 32);
  EXPECT_EQ(FogOfWar::scale, 10);
  EXPECT_EQ(FogOfWar::offset, glm::vec2(320, 320));
  EXPECT_EQ(seenCount(), 7 * 4) << "the camp's block in the new mapping, cut at the top";
  EXPECT_FALSE(FogOfWar::tabPixel.get(63, 31));
  FogOfWar::markSeen(63, 31);
  const uint64_t older = second.newTex->serial();
  h.runSeconds(0.4);
  EXPECT_TRUE(transparent(*third.newTex, 63, 31));
  EXPECT_EQ(second.newTex->serial(), older);
}

TEST_F(Fog, APlaneHiddenAndShownAgainGoesOnRedrawing) {
  FogOfWar& fog = field();
  fog.object().setActive(false);
  h.runSeconds(0.5);
  fog.object().setActive(true);
  FogOfWar::markSeen(50, 60);
  EXPECT_GE(secondsUntilClear(*fog.newTex, 50, 60), 0.0);
  // One routine, not two: passes stay 0.3 s apart.
  h.runSeconds(0.35);
  int passes = 0;
  for (int i = 0; i < 36; ++i) {  // 0.6 s
    FogOfWar::markSeen(i, 100);
    const uint64_t before = fog.newTex->serial();
    h.step();
    passes += fog.newTex->serial() != before;
  }
  EXPECT_EQ(passes, 2);
}

TEST_F(Fog, AFogObjectHangsUnderThePlaneWhereItStood) {
  field();
  h.step();  // starts
  Object* banner = h.find("Banner");
  Object* plane = h.find("FogOfWar");
  ASSERT_TRUE(banner && plane);
  EXPECT_EQ(banner->parent(), plane);
  EXPECT_TRUE(banner->get<FogObject>()->toto == plane);
  const glm::vec3 at = banner->transform().position();
  EXPECT_NEAR(at.x, 30, 1e-3);
  EXPECT_NEAR(at.y, 2, 1e-3);
  EXPECT_NEAR(at.z, 40, 1e-3);
  const glm::vec3 size = banner->transform().lossyScale();
  EXPECT_NEAR(size.y, 3, 1e-4) << "the plane's scale does not blow it up";

  // Without a fog plane it stays where it is and says why.
  LogCapture log;
  Object& lone = h.world().create("Lone");
  h.world().destroy(*plane);
  h.step();
  lone.add<FogObject>();
  h.step();
  EXPECT_EQ(lone.parent(), nullptr);
  EXPECT_TRUE(log.contains("no object named \"FogOfWar\""));
}

}  // namespace
}  // namespace eng::test
