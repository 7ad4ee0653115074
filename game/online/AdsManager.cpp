/*
 * Starts the advertising service and turns its reports into log lines and match resources. onStart
 * registers the component as a listener and starts the service; after that, ShowBanner and
 * ShowVideo start routines that poll until their placement is ready, while ShowRewardedVideo asks
 * at once. The outcome comes back through onAdFinished, the one place where a reward is paid.
 * onUpdate and ShowBannerWhenReady share heldForPlacement_, so that a banner arriving while a
 * building is being placed stays hidden until the placing ends.
 */
#include "game/online/AdsManager.h"

#include <string>
#include <string_view>

#include "engine/ads/Ads.h"
#include "engine/ads/BannerPosition.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "game/ExecutionOrder.h"
#include "game/SoleInstance.h"
#include "game/match/GestionJeu.h"
#include "game/match/MatchState.h"

namespace {

constexpr const char* kTag = "AdsManager#";

// The component's tag, then the text. Appended rather than summed: GCC 12
// warns about a literal summed onto a string at some optimisation levels.
void logTagged(std::string_view text) {
  // The tag ends in '#', so a report on placement "video" is logged as "AdsManager#video".
  std::string line(kTag);
  line.append(text);
  eng::log(line);
}
constexpr const char* kAndroidId = "ads.gameIdAndroid";
constexpr const char* kIosId = "ads.gameIdIos";
constexpr float kPollSeconds = 0.5f;  // how often a waiting routine asks for readiness
// Compared with the report's placement as a fixed text, whatever the field holds.
constexpr const char* kRewardedPlacement = "rewardedVideo";
constexpr int32_t kRewardGold = 500;
constexpr int32_t kRewardWood = 200;

}  // namespace

ENG_COMPONENT(AdsManager, order::Interface) {
  t.field("rewardedVideo", &AdsManager::rewardedVideo, "placement of the rewarded video");
  t.field("normalVideo", &AdsManager::normalVideo, "placement of the interstitial video");
  t.field("banner", &AdsManager::banner, "placement of the banner");
  t.field("testMode", &AdsManager::testMode, "the service's test mode, passed at start");
  t.field("gameId", &AdsManager::gameId,
          "the service's game identifier; the Android one when not set");
  t.op("ShowBanner", &AdsManager::ShowBanner);
  t.op("HideBanner", &AdsManager::HideBanner);
  t.op("ShowVideo", &AdsManager::ShowVideo);
  t.op("ShowRewardedVideo", &AdsManager::ShowRewardedVideo);
}

// A default only: the scene may set the field afterwards, and onStart replaces it on Android and
// iOS.
AdsManager::AdsManager() : gameId(eng::Settings::text(kAndroidId)) {}

void AdsManager::onCreate() {
  becomeSoleInstance(instance, *this);
}

void AdsManager::onStart() {
  // A later copy stops here, so that it does not start the service again or listen beside the
  // instance, where one finished video could be paid twice.
  if (instance.get() != this) return;
  const std::string& platform = eng::Device::platform();
  // On these two platforms the setting wins over whatever the scene holds. Elsewhere gameId keeps
  // the scene's value or the constructor's default.
  if (platform == "Android") gameId = eng::Settings::text(kAndroidId);
  if (platform == "iOS") gameId = eng::Settings::text(kIosId);
  eng::Ads& ads = eng::Ads::of(world());
  // Listening begins before the service starts, so that no early report is missed.
  ads.addListener(*this);
  ads.initialize(gameId, testMode);
  ads.setBannerPosition(eng::BannerPosition::BottomCenter);
}

void AdsManager::onUpdate() {
  if (instance.get() != this) return;
  // A placement ghost follows the pointer anywhere on the map, the bottom
  // edge included: the banner steps aside (kept) until the building is placed.
  const bool placing = MatchState::BuildBat != 0 && world().findComponent<GestionJeu>();
  eng::Ads& ads = eng::Ads::of(world());
  // The flag is set only when a visible banner was hidden here, so a placement that began without
  // one brings none up at its end.
  if (placing && ads.isBannerShown()) {
    ads.hideBanner(false);
    heldForPlacement_ = true;
  } else if (!placing && heldForPlacement_) {
    heldForPlacement_ = false;
    // Nothing is brought back when no banner placement is known, or when a banner is already on
    // the screen.
    if (!ads.bannerPlacement().empty() && !ads.isBannerShown())
      ads.showBanner(ads.bannerPlacement());
  }
}

void AdsManager::ShowBanner(int /*top*/) {
  eng::Ads& ads = eng::Ads::of(world());
  ads.hideBanner(true);
  logTagged("ShowBanner");
  ads.setBannerPosition(eng::BannerPosition::BottomCenter);
  ShowBannerWhenReady();
}

void AdsManager::HideBanner() {
  eng::Ads::of(world()).hideBanner(false);
}

void AdsManager::ShowVideo() {
  ShowVideoWhenReady();
}

void AdsManager::ShowRewardedVideo() {
  eng::Ads::of(world()).show(rewardedVideo);
}

bool AdsManager::AdReady() const {
  return eng::Ads::of(world()).isReady(rewardedVideo);
}

eng::Sequence AdsManager::ShowBannerWhenReady() {
  eng::log("ShowBannerWhenReady");
  // Unscaled waits: the banner comes while the game is paused too.
  while (true) {
    // The service is looked up again in each round, so no reference to it is held across a wait.
    eng::Ads& ads = eng::Ads::of(world());
    if (ads.isReady(banner)) {
      eng::log("Banner Ready");
      ads.showBanner(banner);
      // Shown and then hidden without being destroyed, so that onUpdate has a banner to bring back
      // once the building is placed.
      if (heldForPlacement_) ads.hideBanner(false);
      co_return;
    }
    co_await eng::wait_real(kPollSeconds);
  }
}

// Polls like ShowBannerWhenReady, with no time limit, but does not look at heldForPlacement_: a
// building being placed does not hold the video back.
eng::Sequence AdsManager::ShowVideoWhenReady() {
  eng::log("ShowVideoWhenReady");
  while (true) {
    eng::Ads& ads = eng::Ads::of(world());
    if (ads.isReady(normalVideo)) {
      eng::log("Video Ready");
      ads.show(normalVideo);
      co_return;
    }
    co_await eng::wait_real(kPollSeconds);
  }
}

void AdsManager::onAdReady(const std::string& placementId) {
  logTagged(placementId);
}

void AdsManager::onAdStarted(const std::string& placementId) {
  logTagged(placementId);
}

void AdsManager::onAdError(const std::string& message) {
  logTagged(message);
}

void AdsManager::onAdFinished(const std::string& placementId, eng::AdResult result) {
  switch (result) {
    case eng::AdResult::Failed:
      logTagged("The ad did not finish due to an error.");
      break;
    case eng::AdResult::Skipped:
      logTagged("Do not reward the user for skipping the ad.");
      break;
    case eng::AdResult::Finished:
      logTagged("Reward the user for watching the ad to completion.");
      // Completion alone does not pay: an interstitial watched to its end also arrives here and
      // only gets the log line. For the rewarded placement, 450 gold and 50 wood become 950 and
      // 250.
      if (placementId == kRewardedPlacement) {
        MatchState::ressourceOR += kRewardGold;
        MatchState::ressourceBOIS += kRewardWood;
      }
      break;
  }
}
