// The advertising component in the game's screens: the menu's banner and
// interstitial, the match's banner, which steps aside while a building is
// placed, and the rewarded video the match's offer asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/notify/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GestionJeu.h"
#include "game/online/AdsManager.h"
#include "game/persistence/StoredData.h"
#include "tests/game/online/AdsFixture.h"

namespace online_test {
namespace {

// An object without a RectTransform, or one whose rectangle can't be worked out, gives a default
// rectangle instead of failing.
eng::UiRect rectOf(const eng::Object& o) {
  const auto* rt = o.get<eng::RectTransform>();
  const auto rect = rt ? rt->screenRect() : std::nullopt;
  return rect ? *rect : eng::UiRect{};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x from 0
// to 10 and from 10 to 20, the test 10 < 10 fails.
bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The names of the buttons on the screen, under `root`, that the rectangle covers.
void coveredButtons(const eng::Object& root, const eng::UiRect& rect,
                    std::vector<std::string>& out) {
  // An inactive object ends the search for its whole branch, so buttons in closed panels are not
  // reported. A button's own children are still searched, and full paths are collected so that a
  // failure can be located.
  if (!root.activeInHierarchy()) return;
  if (root.get<eng::Button>() && overlap(rectOf(root), rect)) out.push_back(root.path());
  for (const eng::Object* child : root.children()) coveredButtons(*child, rect, out);
}

// With no banner on the screen the result is a default rectangle, so a coverage check means
// something only once the banner is known to be shown.
eng::UiRect bannerRect(AdsFixture& f) {
  const eng::Object* banner = f.h.find("/AdsOverlay/Banner");
  return banner ? rectOf(*banner) : eng::UiRect{};
}

// The two stored values the menu decides by, and whether an interstitial is expected from them.
struct MenuCase {
  const char* name;
  int32_t tutorial;
  float timePlayedAds;
  bool interstitial;
};

TEST(AdsInMenu, TheMenuShowsTheBannerAndNowAndThenTheInterstitial) {
  // Both conditions have a case at their limit: 181 s shows the video and 180 s does not, while
  // step 10 holds it back even after 500 s.
  const MenuCase cases[] = {
      {"after the tutorial, 181 s played", 11, 181, true},
      {"after the tutorial, 180 s played", 11, 180, false},
      {"in the tutorial", 10, 500, false},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdsFixture f;
    StoredData::Init();
    StoredData::tutorial = c.tutorial;
    StoredData::timePlayedAds = c.timePlayedAds;
    StoredData::maxLevel = 1;  // no promotion panel
    f.h.load("Menu");
    // 1.75 s, or 14 frames: the placements are ready after 1.25 s, and the remaining half second
    // leaves room for the next poll.
    f.h.runSeconds(AdsFixture::kReady + 0.5f);
    EXPECT_EQ(f.count("AdsManager#ShowBanner"), 1);
    EXPECT_EQ(f.ads().isShowing(), c.interstitial);
    EXPECT_EQ(f.count("ShowVideoWhenReady"), c.interstitial ? 1 : 0);
    if (c.interstitial) {
      EXPECT_EQ(f.ads().showingPlacement(), "video");
      // Showing the interstitial starts the count of played time afresh.
      EXPECT_EQ(StoredData::timePlayedAds, 0);
      // 3.25 s let the video and its end card run out by themselves, so that the banner is checked
      // without a video over it.
      f.h.runSeconds(AdsFixture::kLength + AdsFixture::kEndCard + 0.25f);
    }
    ASSERT_TRUE(f.ads().isBannerShown());
    std::vector<std::string> covered;
    coveredButtons(*f.h.find("/Canvas"), bannerRect(f), covered);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(covered.empty()) << covered.front();
    EXPECT_EQ(eng::Notifications::of(f.h.world()).scheduled().size(), 1u)
        << "the menu invites the player back";
  }
}

TEST(AdsInMatch, TheBannerShowsInTheMatchAndStepsAsideWhileABuildingIsPlaced) {
  AdsFixture f;
  // Held by reference because the manager outlives the scene load; the match must then pick up
  // this one and not another.
  eng::Ref<AdsManager> manager = f.makeManager();  // made in Boot, kept alive
  f.h.step();
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  f.h.load("Niveau2");
  f.h.step();
  EXPECT_EQ(f.count("AdsManager#ShowBanner"), 1);
  f.h.runSeconds(AdsFixture::kReady + 0.5f);
  ASSERT_TRUE(f.ads().isBannerShown());
  std::vector<std::string> covered;
  coveredButtons(*f.h.find("/Canvas"), bannerRect(f), covered);
  EXPECT_TRUE(covered.empty()) << covered.front();

  GestionJeu* m = f.h.component<GestionJeu>("GestionJeu");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->ads.get(), manager.get());
  GestionJeu::BuildBat = 1;  // a hut's ghost follows the pointer
  f.h.step();
  EXPECT_FALSE(f.ads().isBannerShown());
  EXPECT_EQ(f.ads().bannerPlacement(), "bannerPlacement") << "kept, only hidden";
  manager->ShowBanner(0);  // a banner that comes meanwhile stays hidden too
  // Two frames for the new banner to be made and hidden again while BuildBat is still 1.
  f.h.step(2);
  EXPECT_FALSE(f.ads().isBannerShown());
  GestionJeu::BuildBat = 0;  // placed
  f.h.step();
  EXPECT_TRUE(f.ads().isBannerShown());
}

TEST(AdsInMatch, TheOffersWatchButtonPlaysTheRewardedVideoAndItPays) {
  AdsFixture f;
  f.makeManager();
  f.h.step();
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  f.h.load("Niveau2");
  // 1.5 s after the load, 12 frames, so the rewarded placement is ready before the offer is used.
  f.h.runSeconds(AdsFixture::kReady + 0.25f);
  GestionJeu* m = f.h.component<GestionJeu>("GestionJeu");
  ASSERT_TRUE(m && m->panelAds);
  m->BtnClosePanelAds(true);
  f.h.step();
  std::vector<std::string> covered;
  coveredButtons(*m->panelAds, bannerRect(f), covered);
  EXPECT_TRUE(covered.empty()) << "the offer stays usable: " << covered.front();

  // Round starting amounts make the reward readable: 350 + 500 gives 850 gold, and 40 + 200 gives
  // 240 wood.
  GestionJeu::ressourceOR = 350;
  GestionJeu::ressourceBOIS = 40;
  m->showVideo();
  EXPECT_FALSE(m->panelAds->activeSelf());
  f.h.step();
  EXPECT_EQ(f.ads().showingPlacement(), "rewardedVideo");
  f.h.runSeconds(AdsFixture::kLength);
  // After the full two seconds the end card is up, and closing it succeeds. The payment is checked
  // two frames later, once the result has been reported.
  EXPECT_TRUE(f.ads().close());
  f.h.step(2);
  EXPECT_EQ(GestionJeu::ressourceOR, 850);
  EXPECT_EQ(GestionJeu::ressourceBOIS, 240);
}

}  // namespace
}  // namespace online_test
