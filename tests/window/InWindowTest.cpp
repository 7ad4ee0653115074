// The engine in a real window, in this process: input reaches the interface
// and what is drawn can be read back.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ads/Ads.h"
#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/Graphics.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Primitives.h"
#include "engine/core/Texture.h"
#include "engine/input/InputInjector.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/detail/GpuTextures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/PngFile.h"
#include "tests/window/WindowRun.h"

namespace eng::test {
namespace {

// Gives each test a fixed 800 x 480 window and a harness whose world is drawn into it. The helpers
// run frames, set up a simple picture and read back what was drawn.
class InWindow : public testing::Test {
 protected:
  void SetUp() override {
    // A skip here keeps the test body from running. TearDown still runs, and resetting the two
    // empty pointers does nothing.
    if (!haveDisplay()) GTEST_SKIP() << "no display (make test starts one)";
    WindowOptions o;
    o.width = 800;
    o.height = 480;
    o.resizable = false;
    // The window comes first because the renderer installed below is given both the world and the
    // window.
    window = std::make_unique<Window>(o);
    h = std::make_unique<Harness>();
    Renderer::install(h->world(), *window);
  }
  void TearDown() override {
    h.reset();  // the world goes before the window and its context
    window.reset();
  }
  // Events are polled before the step, so input that has arrived is there for the same frame; the
  // swap then shows what was drawn.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      window->pollEvents();
      h->step();
      window->swap();
    }
  }
  // A camera at (0, 0, -2) looking at an unlit 4 x 4 plane that fills the view.
  MeshRenderer& poster() {
    Object& cam = h->world().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    cam.transform().setPosition({0, 0, -2});
    Object& quad = h->world().create("Poster");
    quad.transform().setEulerAngles({-90, 0, 0});
    quad.add<MeshFilter>().mesh = primitives::plane(4.0f);
    auto& renderer = quad.add<MeshRenderer>();
    renderer.material.unlit = true;
    // Handing back the renderer lets a test set the texture before the first frame is drawn.
    return renderer;
  }
  // The request goes in before the frame that fulfils it, so each call advances the world by one
  // frame. The same file is overwritten each time, and the loaded image is what the test keeps.
  Image shot() {
    const std::string png = (dir.path() / "shot.png").string();
    Graphics::requestScreenshot(png);
    frames(1);
    return loadPng(png);
  }
  // The renderer's texture store, whose upload counter the tests below read.
  GpuTextures& textures() { return h->world().service<Renderer>()->textures(); }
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
  // A copy, since the component's own text is expected to change.
  const std::string before = message->text;
  const auto rect = button->get<RectTransform>()->screenRect();
  // The rectangle may be absent, and it is dereferenced for the click.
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
  // Rules out a blank or single-coloured picture without fixing what the scene looks like.
  EXPECT_GT(img.distinctColours(), 200u);
  EXPECT_GT(Graphics::lastDrawCalls(), 3);
}

TEST_F(InWindow, AThousandFiguresCostAFewDozenDrawCalls) {
  h->load("Demo");
  const Template figure = Template::load("Demo/Figure");
  // A grid of 40 columns and 25 rows, 1.5 apart. The integer division picks the row: figure 41 is
  // in column 1, row 1, at x -28.5 and z -18.5.
  for (int i = 0; i < 1000; ++i)
    h->world().instantiate(figure, {-30.0f + (i % 40) * 1.5f, 0.0f, -20.0f + (i / 40) * 1.5f},
                           glm::quat(1, 0, 0, 0));
  frames(2);
  // A batch per node mesh of each model, not one per figure.
  EXPECT_LT(Graphics::lastDrawCalls(), 60);
}

TEST_F(InWindow, WrittenTexturePixelsShowAfterApply) {
  Object& cam = h->world().create("Main Camera");
  cam.setTag("MainCamera");
  cam.add<Camera>();
  cam.transform().setPosition({0, 0, -2});
  Object& quad = h->world().create("Fog");
  quad.transform().setEulerAngles({-90, 0, 0});  // the plane faces the camera
  quad.add<MeshFilter>().mesh = primitives::plane(4.0f);
  auto& renderer = quad.add<MeshRenderer>();
  auto pixels = std::make_shared<Texture>(4, 4, glm::vec4(1, 0, 0, 1));
  renderer.material.texture = pixels;
  renderer.material.unlit = true;
  const std::string png = (dir.path() / "fog.png").string();
  // Draws a frame and returns the middle pixel of the 800 x 480 picture as 0xRRGGBB. The plane
  // covers that point, so the value is the texture's colour.
  auto centre = [&] {
    Graphics::requestScreenshot(png);
    frames(1);
    return loadPng(png).at(400, 240);
  };
  EXPECT_EQ(centre(), 0xFF0000u);
  pixels->fill({0, 0, 1, 1});
  EXPECT_EQ(centre(), 0xFF0000u) << "not uploaded before apply";
  pixels->apply();
  EXPECT_EQ(centre(), 0x0000FFu);
}

TEST_F(InWindow, ASceneMaterialTextureDrawsAndIsUploadedOnce) {
  // Four opaque green pixels, 16 bytes in all, as writePng demands. The 200 is 0xC8, which is why
  // the unlit poster must read 0x00C800 below.
  writePng(dir.path() / "resources/Pictures/Green.png", 2, 2,
           {0, 200, 0, 255, 0, 200, 0, 255, 0, 200, 0, 255, 0, 200, 0, 255});
  Assets::addResourceFolder(dir.path() / "resources");
  Assets::addSceneFolder(dir.path() / "scenes");
  // An ofstream does not create folders, so this has to come before the scene is written.
  std::filesystem::create_directories(dir.path() / "scenes");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when the scene is loaded.
  std::ofstream(dir.path() / "scenes/Poster.json") << R"({"objects":[
    {"name":"Main Camera","tag":"MainCamera","transform":{"position":[0,0,-2]},
     "components":{"Camera":{}}},
    {"name":"Poster","transform":{"rotation":[-90,0,0]},
     "components":{"MeshFilter":{"primitive":"Plane","size":[4,1,4]},
                   "MeshRenderer":{"material":{"texture":"Pictures/Green","unlit":true}}}}]})";
  h->load("Poster");
  EXPECT_EQ(shot().at(400, 240), 0x00C800u);
  // More frames with the same texture, which would raise the counter if it were uploaded at each
  // draw.
  frames(5);
  EXPECT_EQ(textures().uploads(), 1u) << "a loaded texture goes up once";
}

TEST_F(InWindow, AWrittenTextureIsUploadedOnlyAfterAnAppliedChange) {
  auto pixels = std::make_shared<Texture>(8, 8, glm::vec4(1, 0, 0, 1));
  poster().material.texture = pixels;
  frames(3);
  EXPECT_EQ(textures().uploads(), 1u);
  // Two applies that must cost nothing: one with no write before it, and one after a write of the
  // red the pixel already had.
  pixels->apply();
  pixels->setPixel(0, 0, {1, 0, 0, 1});
  pixels->apply();
  frames(3);
  EXPECT_EQ(textures().uploads(), 1u) << "no pixel changed";
  pixels->setPixel(0, 0, {0, 0, 1, 1});
  frames(3);
  EXPECT_EQ(textures().uploads(), 1u) << "written but not applied";
  // The blue written above counts only from here, and the three frames that follow must share a
  // single upload.
  pixels->apply();
  frames(3);
  EXPECT_EQ(textures().uploads(), 2u) << "one upload for the applied change, not one a frame";
}

// An animated surface swaps its material among frames made once at start.
TEST_F(InWindow, TexturesSwappedInTurnAreEachUploadedOnce) {
  const glm::vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
  // The colours above as the screenshot reports them, in the same order.
  const uint32_t seen[] = {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu};
  // Holds every texture for the whole test, so a swap never destroys one and the count cannot grow
  // from making it again.
  std::vector<std::shared_ptr<const Texture>> frameTextures;
  for (glm::vec4 c : colours) frameTextures.push_back(std::make_shared<Texture>(16, 16, c));
  MeshRenderer& r = poster();
  // Goes round the four textures five times. An upload at each swap would count 20 instead of 4.
  for (int i = 0; i < 20; ++i) {
    r.material.texture = frameTextures[size_t(i % 4)];
    ASSERT_EQ(shot().at(400, 240), seen[i % 4]) << "frame " << i;
  }
  EXPECT_EQ(textures().uploads(), 4u) << "each frame's texture once, not once a swap";
}

TEST_F(InWindow, QualityLevelSetsTheFilteringOfTexturesAlreadyUploaded) {
  // Black on the left, white on the right: filtering shows as greys between them.
  auto stripes = std::make_shared<Texture>(2, 1, glm::vec4(0, 0, 0, 1));
  stripes->setPixel(1, 0, {1, 1, 1, 1});
  poster().material.texture = stripes;
  // Counts the pixels on the middle row that are neither black nor white; each comparison adds 0
  // or 1. Blending between the two texels gives many, hard edges none.
  auto greys = [&] {
    const Image img = shot();
    int n = 0;
    for (int x = 0; x < img.width; ++x) {
      const uint32_t c = img.at(x, 240);
      n += c != 0x000000u && c != 0xFFFFFFu;
    }
    return n;
  };
  // Asks OpenGL itself for the texture's filters and for the width of mipmap level 1. That level
  // of a texture 2 wide is 1 wide, and would read 0 if it had not been made.
  auto filters = [&] {
    GLint min = 0, mag = 0, mipWidth = 0;
    glBindTexture(GL_TEXTURE_2D, textures().idOf(*stripes));
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &mipWidth);
    return std::tuple(min, mag, mipWidth);
  };
  // The expectations that follow describe level 2, so the test stops if it starts from another
  // one.
  ASSERT_EQ(Graphics::qualityLevel(), 2);
  EXPECT_GT(greys(), 100) << "smooth at level 2";
  EXPECT_EQ(filters(), std::tuple(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, 1)) << "trilinear";

  Graphics::setQualityLevel(1);
  // greys() draws a frame at the new level first, and filters() then reads the state after that
  // frame.
  EXPECT_EQ(greys(), 0) << "hard texel edges at level 1";
  EXPECT_EQ(std::get<0>(filters()), GL_NEAREST);
  EXPECT_EQ(std::get<1>(filters()), GL_NEAREST);

  Graphics::setQualityLevel(3);
  EXPECT_GT(greys(), 100);
  EXPECT_EQ(filters(), std::tuple(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, 1));
  EXPECT_EQ(textures().uploads(), 1u) << "a change of level uploads nothing";

  stripes->smooth = false;  // this texture asks for hard edges at every level
  // The level is still 3, which gave greys a moment ago, so their absence comes from the texture's
  // own setting.
  EXPECT_EQ(greys(), 0);
}

TEST_F(InWindow, TestAdvertisementsDrawOverTheScene) {
  h->load("Demo");
  Ads& ads = Ads::of(h->world());
  // No delay, so that the two frames after initialize are enough for the banner to be shown.
  ads.timings.readyDelay = 0.0f;
  ads.addPlacement("bannerPlacement", AdKind::Banner);
  ads.addPlacement("video", AdKind::Video);
  ads.initialize("window-test", true);
  frames(2);
  ads.showBanner("bannerPlacement");
  auto shoot = [&](const char* name) {
    const std::string png = (dir.path() / name).string();
    Graphics::requestScreenshot(png);
    frames(1);
    return loadPng(png);
  };
  // These three split a 0xRRGGBB value, so that the checks can allow a range per channel instead
  // of one exact colour.
  auto red = [](uint32_t c) { return c >> 16; };
  auto green = [](uint32_t c) { return (c >> 8) & 0xFF; };
  auto blue = [](uint32_t c) { return c & 0xFF; };

  // The strip at the bottom centre (rows from the top): dark blue, its
  // yellow badge at the left, the scene around it.
  const Image banner = shoot("banner.png");
  ASSERT_EQ(banner.width, 800);
  // Both points lie near the bottom of the 480 rows: one on the strip right of the middle, one on
  // the badge at its left.
  const uint32_t strip = banner.at(540, 470), badge = banner.at(262, 466);
  EXPECT_LT(red(strip), 0x40u);
  EXPECT_GT(blue(strip), red(strip));
  EXPECT_GT(red(badge), 0xC0u);
  EXPECT_GT(green(badge), 0x90u);
  EXPECT_LT(blue(badge), 0x70u);
  EXPECT_NE(banner.at(540, 420), strip) << "the scene above the strip";

  // The video covers it all: a dark backdrop, the coloured picture, white text.
  ads.show("video");
  // 360 frames at the harness's default of 60 per second are 6 simulated seconds, however long the
  // drawing takes.
  frames(6 * 60);  // past the countdown, so that Skip is usable
  const Image video = shoot("video.png");
  const uint32_t corner = video.at(60, 400);
  // The three channels together stay under 48, so the backdrop need not be pure black.
  EXPECT_LT(red(corner) + green(corner) + blue(corner), 0x30u);
  const uint32_t picture = video.at(200, 160);
  EXPECT_GT(red(picture) + green(picture) + blue(picture), 0x80u);
  // Counts pure white along one row through the title. Smoothed letter edges are not pure white,
  // so the limit stays low.
  size_t white = 0;
  for (int x = 200; x < 600; ++x)
    if (video.at(x, 200) == 0xFFFFFFu) ++white;
  EXPECT_GT(white, 20u) << "the TEST AD title";
  // The same point had a red above 0xC0 while the banner was showing.
  EXPECT_LT(red(video.at(262, 466)), 0x30u) << "the banner's badge is under the backdrop";
}

}  // namespace
}  // namespace eng::test
