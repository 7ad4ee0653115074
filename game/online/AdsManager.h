#pragma once
// The game's advertising: starts the advertising service, shows the banner at
// the bottom of the screen in the menu and in matches, an interstitial video
// now and then when the menu opens and a rewarded video on the player's
// request; a rewarded video watched to its end gives 500 gold and 200 wood.
// The first one made survives every scene load; copies in later scenes
// remove themselves. Main thread only.
#include <string>

#include "engine/ads/AdListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

class AdsManager : public eng::Behaviour, public eng::AdListener {
 public:
  // The surviving component; empty before the first one and after it is gone.
  static inline eng::Ref<AdsManager> instance;

  std::string rewardedVideo = "rewardedVideo";  // placement of the rewarded video
  std::string normalVideo = "video";            // placement of the interstitial
  std::string banner = "bannerPlacement";       // placement of the banner
  bool testMode = true;                         // passed to the service at start
  std::string gameId;  // the service's game identifier; the Android one unless the scene says

  AdsManager();

  // Hides and destroys the banner on the screen, then shows the banner
  // placement at the bottom centre as soon as it is ready. `top` is not used:
  // the banner always sits at the bottom, where the screens leave it room.
  void ShowBanner(int top);
  // Hides the banner without destroying it.
  void HideBanner();
  // Shows the interstitial as soon as it is ready.
  void ShowVideo();
  // Shows the rewarded video at once; an unready one reports Failed.
  void ShowRewardedVideo();
  // Whether the rewarded video can be shown at once.
  bool AdReady() const;

  eng::Sequence ShowBannerWhenReady();
  eng::Sequence ShowVideoWhenReady();

  void onAdReady(const std::string& placementId) override;
  void onAdStarted(const std::string& placementId) override;
  void onAdError(const std::string& message) override;
  void onAdFinished(const std::string& placementId, eng::AdResult result) override;

  // Becomes the instance, or removes a later copy.
  void onCreate() override;
  void onStart() override;
  // Keeps the banner off a building the player is placing.
  void onUpdate() override;

 private:
  bool heldForPlacement_ = false;  // the banner is hidden while a building is placed
};
