// The local advertising service: start, readiness, videos and their results,
// reports to listeners.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ads/AdsFixture.h"

namespace eng::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With the time scale at 0 the scaled clock stands still, so readiness can come only from unscaled
// time.
TEST(AdsPlacements, BecomeReadyAfterTheDelayOnTheUnscaledClock) {
  AdsFixture f;
  EXPECT_FALSE(f.ads().isReady("video"));
  f.h.world().time().setTimeScale(0.0f);  // a paused game still loads its ads
  f.ads().initialize("test-game", true);
  // 0.875 s is 7 frames of 1/8 s, one short of the delay; the single step below is the eighth.
  f.h.runSeconds(AdsFixture::kReady - 0.125f);
  EXPECT_FALSE(f.ads().isReady("video"));
  EXPECT_THAT(f.probe->reports, IsEmpty());
  f.h.step();  // the frame whose unscaled time reaches the delay
  for (const char* id : {"video", "reward", "strip"}) EXPECT_TRUE(f.ads().isReady(id)) << id;
  EXPECT_FALSE(f.ads().isReady("trailer"));
  // The ready reports come in alphabetical order, not in the order the fixture adds the placements
  // (video, reward, strip).
  EXPECT_THAT(f.probe->reports, ElementsAre("ready reward", "ready strip", "ready video"));
  f.h.runSeconds(3);
  EXPECT_EQ(f.probe->reports.size(), 3u) << "each is reported once";
}

// Two separate worlds: one where the start is refused because test mode is off, one where a first
// start succeeds and a second changes nothing.
TEST(AdsStart, OnlyTestModeIsServedAndASecondStartIsIgnored) {
  {
    AdsFixture f;
    LogCapture log;
    f.ads().initialize("test-game", false);
    EXPECT_THAT(f.probe->reports, IsEmpty()) << "never inside the call";
    f.h.runSeconds(3);
    EXPECT_FALSE(f.ads().isInitialized());
    EXPECT_FALSE(f.ads().isReady("video"));
    // Three seconds is well past the loading delay, so this also shows that the refusal is
    // reported once and no ready report follows.
    ASSERT_EQ(f.probe->reports.size(), 1u);
    EXPECT_THAT(f.probe->reports[0], testing::HasSubstr("error Ads: this platform has no"));
    EXPECT_TRUE(log.contains("only test mode"));
  }
  {
    AdsFixture f;
    LogCapture log;
    f.ads().initialize("", true);
    EXPECT_TRUE(log.contains("no game identifier"));
    f.ads().initialize("other-game", true);
    EXPECT_TRUE(log.contains("already initialised"));
    // The first start's identifier stays; "other-game" was not taken over.
    EXPECT_EQ(f.ads().gameId(), "");
    f.h.runSeconds(AdsFixture::kReady);
    EXPECT_TRUE(f.ads().isReady("video")) << "an empty identifier still serves test ads";
  }
}

// Uses a bare Harness because AdsFixture adds placements of its own, which would hide whether
// these came from the settings.
TEST(AdsSettings, PlacementsComeFromTheSettings) {
  TempDir user;
  Settings::load(VASKOR_SOURCE_ASSETS, user.path());
  // A kind the service does not know: this entry has to be rejected and logged while the other
  // three still load.
  Settings::setText("ads.placements.popup", "fullscreen");
  Harness h;
  Ads& ads = Ads::of(h.world());
  LogCapture log;
  ads.initialize(Settings::text("ads.gameIdAndroid"), Settings::flag("ads.testMode"));
  EXPECT_EQ(ads.placementKind("rewardedVideo"), AdKind::RewardedVideo);
  EXPECT_EQ(ads.placementKind("video"), AdKind::Video);
  EXPECT_EQ(ads.placementKind("bannerPlacement"), AdKind::Banner);
  EXPECT_EQ(ads.placementKind("popup"), std::nullopt);
  EXPECT_TRUE(
      log.contains("ads.placements.popup is \"fullscreen\", not video, rewarded or banner"));
}

// One row of the table below: what is called, and the full ordered list of reports expected by the
// end.
struct ShowCase {
  const char* name;
  bool start;                            // initialise and wait until ready
  std::function<void(AdsFixture&)> act;  // the calls, then 7 s pass
  std::vector<std::string> reports;      // what the listener hears
};

// Runs each row in a fresh world and compares the whole report list, so an extra, missing or
// reordered report fails. A refused show gives an error followed by a Failed result, so a caller
// waiting for the result always gets one in these cases.
TEST(AdsShow, EachCaseEndsWithItsResult) {
  const ShowCase cases[] = {
      {"before initialise",
       false,
       [](AdsFixture& f) { f.ads().show("video"); },
       {"error Ads: not initialised; nothing can be shown", "finished video Failed"}},
      {"an unknown placement",
       true,
       [](AdsFixture& f) { f.ads().show("trailer"); },
       {"error Ads: no placement \"trailer\"", "finished trailer Failed"}},
      {"not ready yet",
       false,
       [](AdsFixture& f) {
         f.ads().initialize("test-game", true);
         // Called in the same frame as initialize, before any loading time has passed. The loading
         // goes on regardless, hence the three ready reports after the failure.
         f.ads().show("video");
       },
       {"error Ads: placement \"video\" is not ready", "finished video Failed", "ready reward",
        "ready strip", "ready video"}},
      {"a banner placement",
       true,
       [](AdsFixture& f) { f.ads().show("strip"); },
       {"error Ads: \"strip\" is a banner placement; it shows with showBanner",
        "finished strip Failed"}},
      {"another video showing",
       true,
       [](AdsFixture& f) {
         f.ads().show("video");
         // Refused while the first video runs on undisturbed. "reward" was never used up, so only
         // "video" has to load again and report ready at the end.
         f.ads().show("reward");
       },
       {"started video", "error Ads: a video of \"video\" is already showing",
        "finished reward Failed", "finished video Finished", "ready video"}},
      {"watched to the end",
       true,
       [](AdsFixture& f) { f.ads().show("reward"); },
       {"started reward", "finished reward Finished", "ready reward"}},
      {"skipped once allowed",
       true,
       [](AdsFixture& f) {
         f.ads().show("reward");
         // Skipping is allowed from 2 s on, so the call below succeeds at the first possible
         // moment.
         f.h.runSeconds(AdsFixture::kSkipAfter);
         EXPECT_TRUE(f.ads().skip());
       },
       {"started reward", "finished reward Skipped", "ready reward"}},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdsFixture f;
    if (c.start) f.startReady();
    // Taken before the calls: a report made inside one would carry this same frame number and fail
    // the check below.
    const uint64_t frame = f.h.world().time().frameCount();
    c.act(f);
    // Long enough for the slowest row: 4 s of video, 1 s of end card and 1 s of loading make 6 s,
    // with one to spare.
    f.h.runSeconds(7);
    EXPECT_EQ(f.probe->reports, c.reports);
    for (uint64_t at : f.probe->frames)
      EXPECT_GT(at, frame) << "a report never comes inside a call";
    EXPECT_FALSE(f.ads().isShowing());
  }
}

// Follows one video from start to skip at 0, 1 and 2 s, checking the overlay's texts against the
// service's own answers. The scaled clock is stopped throughout, so the countdown has to run on
// unscaled time.
TEST(AdsVideo, CountsDownPausesTheGameAndIsSkippedOnlyOnceAllowed) {
  AdsFixture f;
  f.startReady();
  f.ads().show("video");
  EXPECT_TRUE(f.ads().isShowing());
  EXPECT_EQ(f.ads().showingPlacement(), "video");
  EXPECT_EQ(f.h.world().time().timeScale(), 0.0f) << "the game waits behind the video";
  // Showing uses up the loaded video; the placement is not ready again until the next one has
  // loaded.
  EXPECT_FALSE(f.ads().isReady("video"));
  EXPECT_EQ(f.ads().videoTimeLeft(), AdsFixture::kLength);

  auto* skip = f.overlay("Video/Skip")->get<Button>();
  EXPECT_FALSE(skip->interactable);
  // The label counts down to the moment skipping is allowed (2 s), while the countdown shows the
  // whole video's remaining time (4 s).
  EXPECT_EQ(f.overlay("Video/Skip/Label")->get<Text>()->text, "Skip in 2");
  EXPECT_EQ(f.overlay("Video/Countdown")->get<Text>()->text, "Ad \u00b7 4 s");
  EXPECT_FALSE(f.ads().skip());
  InputInjector in(f.h.world());
  in.click(f.rectOf("Video/Skip").center());  // too early: nothing happens
  f.h.runSeconds(1);
  EXPECT_TRUE(f.ads().isShowing());
  EXPECT_EQ(f.ads().videoTimeLeft(), 3.0f);
  EXPECT_EQ(f.overlay("Video/Skip/Label")->get<Text>()->text, "Skip in 1");
  // One of the four seconds has played: 1 / 4 = 0.25.
  EXPECT_EQ(f.overlay("Video/Progress/Fill")->get<Image>()->fillAmount, 0.25f);

  // The second second reaches kSkipAfter, which enables the button.
  f.h.runSeconds(1);
  EXPECT_TRUE(f.ads().canSkip());
  EXPECT_TRUE(skip->interactable);
  EXPECT_EQ(f.overlay("Video/Skip/Label")->get<Text>()->text, "Skip  \u25b8");
  in.click(f.rectOf("Video/Skip").center());
  f.h.step(3);
  EXPECT_FALSE(f.ads().isShowing());
  EXPECT_EQ(f.overlay("Video"), nullptr);
  EXPECT_EQ(f.h.world().time().timeScale(), 1.0f);
  // The 3 frames since the click are 0.375 s, less than the loading delay, so no ready report is
  // in the list yet.
  EXPECT_THAT(f.probe->take(), ElementsAre("started video", "finished video Skipped"));

  // The placement loads its next video.
  EXPECT_FALSE(f.ads().isReady("video"));
  f.h.runSeconds(AdsFixture::kReady);
  EXPECT_TRUE(f.ads().isReady("video"));
  EXPECT_THAT(f.probe->take(), ElementsAre("ready video"));
}

// Covers both ways the end card goes away: a tap on Close, and its own 1 s timer. In both the
// result is Finished, not Skipped.
TEST(AdsVideo, PlayedToItsEndItLeavesACloseCardAndIsFinishedOnlyWhenClosed) {
  {
    AdsFixture f;
    f.startReady();
    f.ads().show("reward");
    // Kept from before the end so the same object can be checked once the card is up.
    Ref<Object> skip = *f.overlay("Video/Skip");
    // Lands exactly on the end of the video, so the card still has its full second left, as the
    // text below says.
    f.h.runSeconds(AdsFixture::kLength);
    EXPECT_TRUE(f.ads().isShowing());
    EXPECT_TRUE(f.ads().atEndCard());
    EXPECT_EQ(f.h.world().time().timeScale(), 0.0f) << "the game still waits";
    EXPECT_THAT(f.probe->reports, ElementsAre("started reward")) << "not finished before closed";
    EXPECT_EQ(f.overlay("Video/Countdown")->get<Text>()->text, "Ad \u00b7 ended");
    EXPECT_FALSE(skip->activeSelf()) << "Close takes Skip's place";
    EXPECT_FALSE(f.ads().skip()) << "a video played to its end is not skipped";
    EXPECT_TRUE(f.drawsText("Close"));
    EXPECT_TRUE(f.drawsText("Thanks for watching"));
    EXPECT_TRUE(f.drawsText("Closes by itself in 1 s"));
    EXPECT_EQ(f.rectOf("Video/Close").size(), glm::vec2(132, 34)) << "a fingertip's size";

    InputInjector in(f.h.world());
    in.click(f.rectOf("Video/Close").center());
    f.h.step(3);
    EXPECT_FALSE(f.ads().isShowing());
    EXPECT_EQ(f.overlay("Video"), nullptr);
    EXPECT_EQ(f.h.world().time().timeScale(), 1.0f);
    EXPECT_THAT(f.probe->take(), ElementsAre("started reward", "finished reward Finished"));
    EXPECT_FALSE(f.ads().close()) << "nothing left to close";
  }
  {
    AdsFixture f;  // nobody at the screen: the card closes by itself
    f.startReady();
    f.ads().show("video");
    EXPECT_FALSE(f.ads().close()) << "a playing video has no card to close";
    // 4 + 1 - 0.125 = 4.875 s, or 39 frames: the card is still up, and the next frame closes it.
    f.h.runSeconds(AdsFixture::kLength + AdsFixture::kEndCard - 0.125f);
    EXPECT_TRUE(f.ads().atEndCard());
    f.h.step();
    EXPECT_FALSE(f.ads().isShowing());
    EXPECT_THAT(f.probe->take(), ElementsAre("started video", "finished video Finished"));
  }
}

// Checks that the overlay blocks input to the game, survives a scene change and gives back the
// time scale it found.
TEST(AdsVideo, CoversTheScreenTakesEveryTapAndOutlivesASceneLoad) {
  AdsFixture f;
  // A game button under the advertisement.
  Object& canvas = f.h.world().create("GameCanvas");
  // The button has to outlive the scene load below, or the last tap would have nothing to reach.
  f.h.world().keepAlive(canvas);
  canvas.add<Canvas>().sortOrder = 100;
  Object& button = f.h.world().create("Button", &canvas);
  button.add<RectTransform>().sizeDelta = {200, 100};
  button.add<Image>();
  button.add<Button>().addOnClick(*f.probe, "Poke");
  const glm::vec2 middle{400, 240};

  f.startReady();
  // A scale other than 1, so that restoring a fixed 1 instead of the earlier value would be
  // noticed.
  f.h.world().time().setTimeScale(0.5f);
  f.ads().show("video");
  EXPECT_EQ(f.rectOf("Video"), (UiRect{{0, 0}, {800, 480}}));
  EXPECT_TRUE(f.drawsText("TEST AD"));
  EXPECT_TRUE(f.drawsText("Video \u00b7 video"));
  InputInjector in(f.h.world());
  in.click(middle);
  f.h.world().loadScene("UiLayout");
  f.h.step(4);
  EXPECT_EQ(f.probe->pokes, 0) << "the tap went to the advertisement";
  EXPECT_TRUE(f.ads().isShowing()) << "the overlay survives the scene load";
  EXPECT_TRUE(f.drawsText("TEST AD"));

  // With the 4 frames above this makes 5.5 s: past the card's closing at 5 s, but before the
  // placement is ready again at 6 s, so no ready report joins the list.
  f.h.runSeconds(AdsFixture::kLength + AdsFixture::kEndCard);
  EXPECT_FALSE(f.ads().isShowing());
  EXPECT_FALSE(f.drawsText("TEST AD"));
  EXPECT_EQ(f.h.world().time().timeScale(), 0.5f) << "the game's own pace comes back";
  EXPECT_THAT(f.probe->take(), ElementsAre("started video", "finished video Finished"));
  // The same point as before: with the overlay gone the tap reaches the button, which proves the
  // first one was blocked and did not simply miss.
  in.click(middle);
  f.h.step(3);
  EXPECT_EQ(f.probe->pokes, 1);
}

// Four kinds of listener share one service: a normal one, one that throws, one destroyed while
// registered and one removed. Trouble with one must not cost the others a report.
TEST(AdsListeners, AGoneListenerHearsNothingAndAFailingOneIsLogged) {
  AdsFixture f;
  Ref<AdProbe> failing = f.h.world().create("Failing").add<AdProbe>();
  failing->failOnReady = true;
  f.ads().addListener(*failing);
  // A second registration must not double the reports; the exact list of three expected below
  // would show it.
  f.ads().addListener(*failing);  // once is enough
  Ref<AdProbe> gone = f.h.world().create("Gone").add<AdProbe>();
  f.ads().addListener(*gone);
  Ref<AdProbe> removed = f.h.world().create("Removed").add<AdProbe>();
  f.ads().addListener(*removed);
  f.ads().removeListener(*removed);
  // Destroyed without removeListener, so the service itself has to cope with a registered listener
  // that no longer exists.
  f.h.world().destroy(gone->object());

  LogCapture log;
  f.ads().initialize("test-game", true);
  f.h.runSeconds(AdsFixture::kReady);
  // It throws on each ready report yet hears all three, so a failure does not unregister it.
  EXPECT_THAT(failing->reports, ElementsAre("ready reward", "ready strip", "ready video"));
  EXPECT_EQ(f.probe->reports, failing->reports) << "the others still hear every report";
  EXPECT_THAT(removed->reports, IsEmpty());
  EXPECT_TRUE(gone.empty());
  // The log entry names the listener's type and carries the text of the exception it threw.
  EXPECT_TRUE(log.contains("AdProbe#ad report failed: no room for it"));
}

}  // namespace
}  // namespace eng::test
