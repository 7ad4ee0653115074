// The advertising component: its start, the reward of a rewarded video, the
// routines that wait for a placement, the banner calls and the single instance.
#include "game/online/AdsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "game/match/MatchState.h"
#include "tests/game/online/AdsFixture.h"

namespace online_test {
namespace {

// Whole log lines, prefix included, since they are compared for equality. A changed message in the
// component must be changed here too.
constexpr const char* kRewarded = "AdsManager#Reward the user for watching the ad to completion.";
constexpr const char* kSkipped = "AdsManager#Do not reward the user for skipping the ad.";
constexpr const char* kFailed = "AdsManager#The ad did not finish due to an error.";

// One way of watching and what must come of it. The function gets the fixture and the started
// manager and plays the player's part.
struct RewardCase {
  const char* name;
  bool ready;  // wait until every placement is ready first
  std::function<void(AdsFixture&, AdsManager&)> watch;
  int32_t gold, wood;              // the match state's amounts after it, from 120 and 30
  std::vector<const char*> lines;  // the outcome lines logged, in order
};

TEST(AdsManagerReward, OnlyAFinishedRewardedVideoPaysOncePerReport) {
  // Shared by several cases, whose lambdas capture it by reference, so it must stay in scope while
  // they run. Closing succeeds once the full length has passed, and the extra frame lets the
  // report arrive.
  auto watchToTheEnd = [](AdsFixture& f) {
    f.h.runSeconds(AdsFixture::kLength);
    EXPECT_TRUE(f.ads().close());
    f.h.step();
  };
  const RewardCase cases[] = {
      {"rewarded, watched and closed",
       true,
       [&](AdsFixture& f, AdsManager& m) {
         // Pays 500 gold and 200 wood: 120 becomes 620 and 30 becomes 230.
         m.ShowRewardedVideo();
         watchToTheEnd(f);
       },
       620,
       230,
       {kRewarded}},
      {"rewarded, its end card left to close by itself",
       true,
       [](AdsFixture& f, AdsManager& m) {
         m.ShowRewardedVideo();
         // 3.125 s, one frame past the end card, without any call to close: the reward must not
         // depend on the player closing it.
         f.h.runSeconds(AdsFixture::kLength + AdsFixture::kEndCard + AdsFixture::kFrame);
       },
       620,
       230,
       {kRewarded}},
      {"rewarded, twice",
       true,
       [&](AdsFixture& f, AdsManager& m) {
         m.ShowRewardedVideo();
         watchToTheEnd(f);
         // After a showing the placement has to become ready again; without this wait the second
         // request would come too early. Two rewards make 1120 and 430.
         f.h.runSeconds(AdsFixture::kReady);
         m.ShowRewardedVideo();
         watchToTheEnd(f);
       },
       1120,
       430,
       {kRewarded, kRewarded}},
      {"rewarded, skipped",
       true,
       [](AdsFixture& f, AdsManager& m) {
         m.ShowRewardedVideo();
         // Skipping is allowed from one second on, and the call must succeed for the case to test
         // a skip at all.
         f.h.runSeconds(AdsFixture::kSkipAfter);
         EXPECT_TRUE(f.ads().skip());
       },
       120,
       30,
       {kSkipped}},
      {"rewarded, asked before it is ready",
       false,
       [](AdsFixture&, AdsManager& m) { m.ShowRewardedVideo(); },
       120,
       30,
       {kFailed}},
      {"interstitial, watched and closed",
       true,
       [&](AdsFixture& f, AdsManager& m) {
         // The interstitial logs the same line as a finished rewarded video, yet the amounts stay
         // at 120 and 30: the line alone is no proof of payment.
         m.ShowVideo();
         EXPECT_EQ(f.ads().showingPlacement(), "video");
         watchToTheEnd(f);
       },
       120,
       30,
       {kRewarded}},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdsFixture f;
    // For the case that asks too early the manager gets only the frame in which it starts the
    // service, so no placement is ready yet.
    AdsManager& m = c.ready ? f.readyManager() : f.makeManager();
    if (!c.ready) f.h.step();
    MatchState::ressourceOR = 120;  // whatever the match holds now
    MatchState::ressourceBOIS = 30;
    c.watch(f, m);
    // Three seconds are longer than the 1.25 s until ready, so a request that failed at first
    // would be caught if it were paid later.
    f.h.runSeconds(3);  // nothing more comes of it
    EXPECT_EQ(MatchState::ressourceOR, c.gold);
    EXPECT_EQ(MatchState::ressourceBOIS, c.wood);
    std::vector<const char*> lines;
    // Keeps just the three outcome lines, in the order logged, so other messages of the service
    // don't disturb the comparison.
    for (const std::string& line : f.log.lines())
      for (const char* outcome : {kRewarded, kSkipped, kFailed})
        if (line == outcome) lines.push_back(outcome);
    EXPECT_EQ(lines.size(), c.lines.size());
    // The size check above does not stop the test, so the loop goes only as far as the shorter
    // list.
    for (size_t i = 0; i < std::min(lines.size(), c.lines.size()); ++i)
      EXPECT_STREQ(lines[i], c.lines[i]);
  }
}

TEST(AdsManagerRoutines, AVideoAskedBeforeReadyShowsAtTheFirstHalfSecondPollAfter) {
  AdsFixture f;
  AdsManager& m = f.makeManager();
  f.h.step();  // the service starts; its placements are ready kReady later
  const double asked = f.now();
  // Both routines are started between the same two frames, so they share the starting point of the
  // measured times.
  m.ShowVideo();
  m.ShowBanner(1);
  EXPECT_EQ(f.count("ShowVideoWhenReady"), 1);
  EXPECT_EQ(f.count("ShowBannerWhenReady"), 1);
  double readyAt = -1, videoAt = -1, bannerAt = -1;
  // 40 frames of 1/8 s are five seconds. Each time starts at -1 and is written only once, so it
  // keeps the first frame in which the event was seen.
  for (int frame = 0; frame < 40; ++frame) {
    f.h.step();
    if (readyAt < 0 && f.ads().isReady("bannerPlacement")) readyAt = f.now() - asked;
    if (videoAt < 0 && f.ads().isShowing()) {
      videoAt = f.now() - asked;
      EXPECT_EQ(f.ads().showingPlacement(), "video");
    }
    if (bannerAt < 0 && f.ads().isBannerShown()) bannerAt = f.now() - asked;
  }
  // Exact comparison works because 1/8 has an exact binary form: ready falls on frame 10 at 1.25 s
  // and both showings on frame 12 at 1.5 s.
  EXPECT_DOUBLE_EQ(readyAt, AdsFixture::kReady);
  // Polled at 0, 0.5, 1 and 1.5 s: the first poll after 1.25 s shows them.
  EXPECT_DOUBLE_EQ(videoAt, 1.5);
  EXPECT_DOUBLE_EQ(bannerAt, 1.5);
  // A single line each in five seconds: a routine stops polling once it has shown its placement.
  EXPECT_EQ(f.count("Video Ready"), 1);
  EXPECT_EQ(f.count("Banner Ready"), 1);
}

TEST(AdsManagerRoutines, TheRoutinesPollWhileTheGameIsPaused) {
  AdsFixture f;
  AdsManager& m = f.makeManager();
  f.h.step();
  // Scaled time stands still from here on, so a wait counted in it would never end. The banner can
  // appear only if the routine's waits run on real time.
  f.h.world().time().setTimeScale(0.0f);  // the pause menu
  m.ShowBanner(0);
  f.h.runSeconds(AdsFixture::kReady + 0.5f);
  EXPECT_TRUE(f.ads().isBannerShown());
}

TEST(AdsManagerBanner, EachShowBannerDestroysTheBannerShownFirst) {
  AdsFixture f;
  AdsManager& m = f.readyManager();
  m.ShowBanner(1);
  EXPECT_TRUE(f.ads().isBannerShown()) << "ready: shown at once";
  // A reference and not a pointer: it turns empty when the object is destroyed, which is what the
  // check after the next call reads.
  eng::Ref<eng::Object> first = *f.h.find("/AdsOverlay/Banner");
  m.ShowBanner(0);
  // The banner is looked at a frame later, when the old object is gone and the new one stands in
  // its place.
  f.h.step();
  EXPECT_TRUE(first.empty()) << "the banner shown was destroyed";
  ASSERT_TRUE(f.ads().isBannerShown());
  const eng::Object* second = f.h.find("/AdsOverlay/Banner");
  ASSERT_TRUE(second);
  EXPECT_EQ(f.count("AdsManager#ShowBanner"), 2);
  EXPECT_EQ(f.count("Banner Ready"), 2);
  // The calls passed 1 and then 0, and the banner is at the bottom regardless.
  EXPECT_EQ(f.ads().bannerPosition(), eng::BannerPosition::BottomCenter) << "whatever top says";

  m.HideBanner();
  EXPECT_FALSE(f.ads().isBannerShown());
  EXPECT_EQ(f.ads().bannerPlacement(), "bannerPlacement") << "hidden, not destroyed";
  EXPECT_TRUE(m.AdReady());
}

TEST(AdsManagerBanner, TwoCallsBeforeReadyBothWaitAndBothShow) {
  AdsFixture g;
  AdsManager& n = g.makeManager();
  g.h.step();
  n.ShowBanner(1);
  // The second routine starts a quarter of a second after the first, so their polls fall on
  // different frames: 0, 0.5, 1 and 1.5 s for one, 0.25, 0.75, 1.25 and 1.75 s for the other. Both
  // find the placement ready within the two seconds run in all.
  g.h.runSeconds(0.25f);
  n.ShowBanner(1);
  EXPECT_FALSE(n.AdReady());
  g.h.runSeconds(AdsFixture::kReady + 0.5f);
  EXPECT_EQ(g.count("ShowBannerWhenReady"), 2);
  EXPECT_EQ(g.count("Banner Ready"), 2);
  EXPECT_TRUE(g.ads().isBannerShown());
  // Whichever routine shows last removes the banner of the other, so the overlay has one child and
  // not two.
  EXPECT_EQ(g.h.world().find("/AdsOverlay")->children().size(), 1u) << "one banner on the screen";
}

TEST(AdsManagerInstance, ASecondOneRemovesItselfAndTheFirstSurvivesSceneLoads) {
  AdsFixture f;
  AdsManager& first = f.makeManager();
  f.h.step();
  EXPECT_EQ(AdsManager::instance.get(), &first);
  // The object is held by reference because the component destroys it in its first frame; a plain
  // pointer could not be checked afterwards.
  eng::Ref<eng::Object> copy = f.makeManager("AdsManager (menu)").object();
  f.h.step();
  EXPECT_TRUE(copy.empty()) << "the copy destroyed its own object";
  EXPECT_EQ(AdsManager::instance.get(), &first);
  // The load would remove an ordinary object of the scene, so the same address afterwards shows
  // that the first manager was kept.
  f.h.load("Empty");
  f.h.step();
  ASSERT_FALSE(AdsManager::instance.empty());
  EXPECT_EQ(AdsManager::instance.get(), &first) << "kept across the scene load";
  EXPECT_FALSE(f.log.contains("already initialised")) << "the service is started once";
  f.h.runSeconds(AdsFixture::kReady);
  // The copy must leave no listener behind: with two of them, this line would be logged twice when
  // the placement becomes ready.
  EXPECT_EQ(f.count("AdsManager#bannerPlacement"), 1) << "one listener hears each report";
}

TEST(AdsManagerStart, TheGameIdentifierFollowsThePlatformAndTheSceneSetsTestMode) {
  // Linux stands for a platform that is neither of the two and must get the Android identifier.
  const std::pair<const char*, const char*> platforms[] = {
      {"Android", "android-game"}, {"iOS", "ios-game"}, {"Linux", "android-game"}};
  for (const auto& [platform, id] : platforms) {
    SCOPED_TRACE(platform);
    AdsFixture f;
    // Written after the fixture has loaded the settings, which could replace them, and before the
    // manager reads them in its first frame.
    eng::Settings::setText("ads.gameIdAndroid", "android-game");
    eng::Settings::setText("ads.gameIdIos", "ios-game");
    eng::Device::setPlatform(platform);
    AdsManager& m = f.makeManager();
    // Before its first frame the manager holds the default on each platform; the choice by
    // platform is made at the start and shows in the service's own identifier below.
    EXPECT_EQ(m.gameId, "android-game") << "the default";
    EXPECT_TRUE(m.testMode);
    f.h.step();
    EXPECT_EQ(f.ads().gameId(), id);
    EXPECT_TRUE(f.ads().isInitialized());
    EXPECT_EQ(f.ads().bannerPosition(), eng::BannerPosition::BottomCenter);
    eng::Device::setPlatform("");
  }
  AdsFixture f;
  // Changed before the first frame, as a value set in the scene would be, since the start reads
  // it.
  f.makeManager().testMode = false;
  // Two seconds are more than the service needs to become ready, so a late start would be noticed
  // too.
  f.h.runSeconds(2);
  EXPECT_FALSE(f.ads().isInitialized());
  EXPECT_TRUE(f.log.contains("AdsManager#Ads: this platform has no advertising network"));
}

}  // namespace
}  // namespace online_test
