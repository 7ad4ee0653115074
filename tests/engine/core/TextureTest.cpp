// Textures: decoded on the CPU, so their size and pixels are known without a
// window; loaded by resource path, cached, and set as fields by data files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Texture.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/PngFile.h"

namespace eng::test {

// A component with texture fields, as the fog and the animated sheets have.
class Painting : public Behaviour {
 public:
  // Shares the cached image, so tests can compare pointers to see that no second copy was decoded.
  std::shared_ptr<const Texture> picture;
  std::vector<std::shared_ptr<const Texture>> frames;
};

ENG_COMPONENT(Painting, 100) {
  t.field("picture", &Painting::picture, "resource path of a texture, or null");
  t.field("frames", &Painting::frames, "resource paths of textures");
}

namespace {

using testing::HasSubstr;

// 3 x 2 pixels, rows from the bottom: red, green, blue; then white, clear, grey.
const std::vector<uint8_t> tinyPixels = {
    255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,  // bottom row
    255, 255, 255, 255, 0, 0,   0, 0,   128, 128, 128, 255,  // top row
};

// Resources and scenes in a folder of the test's own, with Pictures/Tiny.png.
class TextureFiles : public testing::Test {
 protected:
  // The members are built before this body runs, so the folder exists by the time its paths are
  // registered.
  TextureFiles() {
    Assets::addResourceFolder(folder.path() / "resources");
    Assets::addSceneFolder(folder.path() / "scenes");
    writePng(folder.path() / "resources/Pictures/Tiny.png", 3, 2, tinyPixels);
  }
  void writeFile(const std::string& relative, const std::string& text) {
    // An ofstream creates the file but not the directories above it.
    std::filesystem::create_directories((folder.path() / relative).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    std::ofstream(folder.path() / relative) << text;
  }
  // Loads a scene of these objects; the load error, or "loaded".
  std::string loadScene(const std::string& objects) {
    // Each call overwrites the same scene file, so the cases of one test follow each other under
    // one name.
    writeFile("scenes/Gallery.json", R"({"objects":[)" + objects + "]}");
    try {
      h.load("Gallery");
    } catch (const LoadError& e) {
      // Handing the message back as text lets a test match it, and a load that should have worked
      // shows its reason in the failed check. Other exceptions pass through and fail the test.
      return e.what();
    }
    return "loaded";
  }
  Harness h;
  TempDir folder;
};

TEST_F(TextureFiles, APngLoadsByResourcePathWithItsSizeAndPixels) {
  const std::shared_ptr<const Texture> t = Texture::load("Pictures/Tiny");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->rgba(), tinyPixels);  // rows from the bottom, as written
  EXPECT_EQ(t->getPixel(0, 0), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(t->getPixel(2, 0), glm::vec4(0, 0, 1, 1));
  // Pixel (1, 1) is the second of the top row: it starts at byte (1 * 3 + 1) * 4 = 16 of
  // `tinyPixels`.
  EXPECT_EQ(t->getPixel(1, 1), glm::vec4(0, 0, 0, 0));
  // 128 of 255 is about 0.502 and has no exact float, hence the tolerance; the other channels
  // checked are 0 or 1.
  EXPECT_NEAR(t->getPixel(2, 1).r, 128 / 255.0f, 1e-6f);
  // Compares pointers, not pixels: the second load must return the very same object.
  EXPECT_EQ(Texture::load("Pictures/Tiny"), t) << "loaded once, then cached";
}

TEST_F(TextureFiles, SceneAndTemplateFieldsLoadTexturesByResourcePath) {
  // A template is found by resource path like a texture; the ending, .json here and .png there,
  // tells the two apart.
  writeFile("resources/Pictures/Frame.json",
            R"({"name":"Frame","components":{"Painting":{"picture":"Pictures/Tiny"}}})");
  // Three ways to fill the fields: set in the scene, null or left out, and set by a template. Bare
  // covers both empty forms, a null picture and a renderer without a material.
  ASSERT_EQ(loadScene(R"(
    {"name":"Wall","components":{
       "Painting":{"picture":"Pictures/Tiny","frames":["Pictures/Tiny","Pictures/Tiny"]},
       "MeshRenderer":{"material":{"texture":"Pictures/Tiny"}}}},
    {"name":"Bare","components":{"Painting":{"picture":null},"MeshRenderer":{}}},
    {"template":"Pictures/Frame"})"),
            "loaded");
  const std::shared_ptr<const Texture> tiny = Texture::load("Pictures/Tiny");
  const Painting* wall = h.component<Painting>("Wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->picture, tiny);
  EXPECT_THAT(wall->frames, testing::ElementsAre(tiny, tiny));
  // A material's texture is the decoded image too: its size is known without a window.
  const MeshRenderer* renderer = h.component<MeshRenderer>("Wall");
  // Stops the test here if either is null, since the next check reads through both.
  ASSERT_TRUE(renderer && renderer->material.texture);
  EXPECT_EQ(renderer->material.texture->width(), 3);
  EXPECT_EQ(h.component<Painting>("Bare")->picture, nullptr);
  EXPECT_EQ(h.component<MeshRenderer>("Bare")->material.texture, nullptr);
  EXPECT_EQ(h.component<Painting>("Frame")->picture, tiny);
}

TEST_F(TextureFiles, UnknownOrBrokenTexturesAreLoadErrorsNamingTheFileObjectAndField) {
  // The file exists but can't be decoded, which must give a different message from a missing file.
  writeFile("resources/Pictures/Broken.png", "not an image");
  // One pixel over the limit of 8192 a side. A height of 1 keeps the data at 8193 * 4 = 32772
  // bytes.
  writePng(folder.path() / "resources/Pictures/Huge.png", 8193, 1,
           std::vector<uint8_t>(8193 * 4, 255));
  // `expected` is a part of the message. The first case spells out scene file, object, field and
  // resource file; the later ones check the part that differs.
  struct Case {
    const char* objects;
    const char* expected;
  } cases[] = {
      {R"({"name":"Wall","components":{"Painting":{"picture":"Pictures/Nope"}}})",
       "scenes/Gallery.json: /Wall: Painting.picture: no texture \"Pictures/Nope\" "
       "(resources/Pictures/Nope.png)"},
      {R"({"name":"Wall","components":{"Painting":{"frames":["Pictures/Tiny","Pictures/No"]}}})",
       "/Wall: Painting.frames: no texture \"Pictures/No\""},
      {R"({"name":"Wall","components":{"MeshRenderer":{"material":{"texture":"Pictures/No"}}}})",
       "/Wall: MeshRenderer.material: no texture \"Pictures/No\""},
      {R"({"name":"Wall","components":{"Painting":{"picture":"Pictures/Broken"}}})",
       "/Wall: Painting.picture: resources/Pictures/Broken.png: not a readable image"},
      {R"({"name":"Wall","components":{"Painting":{"picture":"Pictures/Huge"}}})",
       "Pictures/Huge.png: 8193 x 1 pixels, more than 8192 a side"},
      {R"({"name":"Wall","components":{"Painting":{"picture":3}}})",
       "/Wall: Painting.picture: expected a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objects);
    EXPECT_THAT(loadScene(c.objects), HasSubstr(c.expected));
  }
  // Drawing that can do without a texture gets none, and the reason once.
  LogCapture log;
  // Unlike load(), find() doesn't throw: it returns null and logs. Asking twice must still leave a
  // single line, which the one-element match below checks.
  EXPECT_EQ(Texture::find("Pictures/Nope"), nullptr);
  EXPECT_EQ(Texture::find("Pictures/Nope"), nullptr);
  EXPECT_THAT(log.lines(), testing::ElementsAre(HasSubstr("Texture#no texture \"Pictures/Nope\"")));
  // A failed load is not cached: the file, once there, loads.
  EXPECT_THROW(Texture::load("Pictures/Late"), LoadError);
  writePng(folder.path() / "resources/Pictures/Late.png", 1, 1, {1, 2, 3, 4});
  EXPECT_EQ(Texture::load("Pictures/Late")->width(), 1);
}

TEST(Texture, OnlyAppliedChangesAdvanceTheSerial) {
  Texture t(2, 2, {0, 0, 0, 1});
  // Checks compare with this starting value, so the test doesn't depend on where serials begin.
  const uint64_t first = t.serial();
  t.apply();
  EXPECT_EQ(t.serial(), first) << "nothing was written";
  // The image is already opaque black, so this write and the fill below change no pixel. The third
  // write, at x = 5, lies outside a width of 2 and is ignored without an error.
  t.setPixel(1, 1, {0, 0, 0, 1});
  t.fill({0, 0, 0, 1});
  t.setPixel(5, 0, {1, 1, 1, 1});
  t.apply();
  EXPECT_EQ(t.serial(), first) << "writes of the same values and outside the image change nothing";
  t.setPixel(0, 1, {1, 0, 0, 1});
  EXPECT_EQ(t.serial(), first) << "a write waits for apply";
  t.apply();
  // The second call finds nothing left to apply, so the serial rises by one and not by two.
  t.apply();
  EXPECT_EQ(t.serial(), first + 1) << "one change, however often applied";
  // Changes all four pixels but counts as one change, because the serial moves per apply and not
  // per pixel.
  t.fill({0, 0, 1, 1});
  t.apply();
  EXPECT_EQ(t.serial(), first + 2);
}

TEST(Texture, ARegionIsACopyOfABlockOfPixels) {
  Texture sheet(4, 2);
  // Every pixel gets a colour of its own, for example (0.5, 0.5) in red and green at (2, 1) and
  // (0.75, 0.5) at (3, 1), so a block cut from the wrong place would show.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) sheet.setPixel(x, y, {x / 4.0f, y / 2.0f, 0, 1});
  // The arguments are x, y, width and height: columns 2 and 3 of the top row.
  const Texture cell = sheet.region(2, 1, 2, 1);
  EXPECT_EQ(cell.width(), 2);
  EXPECT_EQ(cell.height(), 1);
  // Compared with what the sheet reads back, not with the colours written, so rounding in storage
  // is the same on both sides.
  EXPECT_EQ(cell.getPixel(0, 0), sheet.getPixel(2, 1));
  EXPECT_EQ(cell.getPixel(1, 0), sheet.getPixel(3, 1));
  // Columns 3 and 4 are asked for, but the last one is 3: a block that sticks out is refused, not
  // clipped. An empty block, as below, is refused too.
  EXPECT_THROW(sheet.region(3, 0, 2, 1), std::invalid_argument);
  EXPECT_THROW(sheet.region(0, 0, 0, 1), std::invalid_argument);
}

}  // namespace
}  // namespace eng::test
