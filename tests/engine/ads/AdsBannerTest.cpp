// The banner strip: shown once its placement is ready, where it is asked to
// be, hidden or dropped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/ads/AdsFixture.h"

namespace eng::test {
namespace {

using testing::ElementsAre;

TEST(AdsBanner, ShowsAtItsPositionHidesAndGoes) {
  AdsFixture f;
  f.startReady();
  f.ads().showBanner("strip");
  EXPECT_TRUE(f.ads().isBannerShown());
  EXPECT_EQ(f.ads().bannerPlacement(), "strip");
  EXPECT_TRUE(f.drawsText("Test advertisement"));
  EXPECT_TRUE(f.drawsText("Banner \u00b7 strip"));
  // The default place is the bottom centre, 320 x 50 on the 800 x 480 screen.
  EXPECT_EQ(f.rectOf("Banner"), (UiRect{{240, 0}, {560, 50}}));
  EXPECT_EQ(UiSystem::of(f.h.world()).hitTest({400, 25})->name(), "Banner")
      << "a tap on the banner stays off the game";

  struct Place {
    BannerPosition position;
    glm::vec2 min;  // bottom left corner, pixels
  } places[] = {
      {BannerPosition::TopLeft, {0, 430}},      {BannerPosition::TopCenter, {240, 430}},
      {BannerPosition::TopRight, {480, 430}},   {BannerPosition::Center, {240, 215}},
      {BannerPosition::BottomLeft, {0, 0}},     {BannerPosition::BottomRight, {480, 0}},
      {BannerPosition::BottomCenter, {240, 0}},
  };
  for (const Place& p : places) {
    f.ads().setBannerPosition(p.position);  // moves the banner at once
    EXPECT_EQ(f.rectOf("Banner"), (UiRect{p.min, p.min + glm::vec2(320, 50)}))
        << static_cast<int>(p.position);
  }

  // Hidden, it stays loaded and shows again as it was.
  const int32_t id = f.overlay("Banner")->instanceId();
  f.ads().hideBanner(false);
  EXPECT_FALSE(f.ads().isBannerShown());
  EXPECT_FALSE(f.drawsText("Test advertisement"));
  EXPECT_EQ(UiSystem::of(f.h.world()).hitTest({400, 25}), nullptr);
  EXPECT_EQ(f.ads().bannerPlacement(), "strip");
  f.ads().showBanner("strip");
  EXPECT_TRUE(f.ads().isBannerShown());
  EXPECT_EQ(f.overlay("Banner")->instanceId(), id);

  // Destroyed, it is gone; a scene load does not take a banner away.
  f.h.world().loadScene("UiLayout");
  f.h.step();
  EXPECT_TRUE(f.ads().isBannerShown());
  f.ads().hideBanner(true);
  EXPECT_FALSE(f.ads().isBannerShown());
  EXPECT_EQ(f.ads().bannerPlacement(), "");
  f.h.step();
  EXPECT_EQ(f.overlay("Banner"), nullptr);
  EXPECT_TRUE(f.probe->take().empty());
}

TEST(AdsBanner, OnlyAReadyBannerPlacementShows) {
  struct Case {
    const char* name;
    bool initialise;
    float wait;  // seconds from initialise to the call
    const char* placement;
    const char* error;
  } cases[] = {
      {"before initialise", false, 0, "strip", "Ads: not initialised; no banner can be shown"},
      {"still loading", true, 0.5f, "strip", "Ads: banner placement \"strip\" is not ready"},
      {"a video placement", true, 1, "video", "Ads: \"video\" is a video placement, not a banner"},
      {"an unknown placement", true, 1, "poster", "Ads: no placement \"poster\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsFixture f;
    if (c.initialise) f.ads().initialize("test-game", true);
    f.h.runSeconds(c.wait);
    f.probe->take();
    f.ads().showBanner(c.placement);
    EXPECT_FALSE(f.ads().isBannerShown());
    EXPECT_TRUE(f.probe->reports.empty()) << "never inside the call";
    f.h.step();
    EXPECT_THAT(f.probe->take(), ElementsAre(std::string("error ") + c.error));
    EXPECT_EQ(f.overlay("Banner"), nullptr);
  }
}

}  // namespace
}  // namespace eng::test
