#pragma once
// The advertising service of a world. A desktop has no advertising network,
// so this is a local service in test mode: it shows test advertisements
// built from the engine's own interface widgets, on a screen canvas drawn
// over every other one and kept across scene loads; they run headless too.
//
//   Ads& ads = Ads::of(world());
//   ads.addListener(*this);               // a Behaviour that is an AdListener
//   ads.initialize(gameId, true);         // placements load, then report ready
//   if (ads.isReady("video")) ads.show("video");   // its end comes as onAdFinished
//   ads.setBannerPosition(BannerPosition::BottomCenter);
//   ads.showBanner("bannerPlacement");
//   ads.hideBanner(true);                 // true destroys it, false only hides it
//
// Placements come from the settings' "ads.placements" object (id: kind) at
// initialisation, and from addPlacement. Each becomes ready `readyDelay`
// after initialisation; a video placement is not ready while it plays and
// becomes ready again `readyDelay` after its end. A video covers the screen
// and takes the pointer, pauses the game (time scale 0, restored at its end
// unless the game changed it meanwhile), counts down `videoLength`, and may be
// skipped with its Skip button once `skipAfter` has passed. Played to its
// end, it leaves an end card with a Close button, which the player closes
// (or which closes by itself `endCardFor` later); only then is it Finished.
// Every time is unscaled, judged in the service's input phase. Main thread only.
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdListener.h"
#include "engine/ads/AdPlacement.h"
#include "engine/ads/AdTimings.h"
#include "engine/ads/BannerPosition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace eng {

namespace detail {
class AdView;
}

class Ads : public Service {
 public:
  // Sort order of the canvas that carries the banner and the video (over the game's).
  static constexpr int32_t overlaySortOrder = 30000;

  // The world's advertising service, added on first use.
  static Ads& of(World& world);
  explicit Ads(World& world);
  ~Ads() override;

  // The service's pace; change it before initialise (tests, a quicker demo).
  AdTimings timings;

  // ----- listeners
  // The component hears every report from now on, until it is destroyed or
  // removed; adding it again changes nothing.
  template <class T>
  requires std::derived_from<T, Behaviour> && std::derived_from<T, AdListener>
  void addListener(T& component) { addListenerComponent(component); }
  void removeListener(const Behaviour& component);

  // ----- start
  // Starts the service with the game's identifier. Only test mode can be
  // served here: with testMode false nothing loads and an error is reported.
  // An empty identifier is accepted (and logged once). A second call is
  // logged and ignored.
  void initialize(std::string gameId, bool testMode);
  bool isInitialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }
  // Adds a placement (or changes its kind); once initialised it loads at once.
  void addPlacement(std::string placementId, AdKind kind);
  // The placement's kind, or nothing for an unknown placement.
  std::optional<AdKind> placementKind(std::string_view placementId) const;

  // ----- videos
  // True once the placement can be shown at once.
  bool isReady(std::string_view placementId) const;
  // Plays the placement's video full screen; onAdStarted, then onAdFinished
  // report it. An unknown, unready or banner placement, or a video already
  // showing, gives onAdError and onAdFinished(Failed) instead.
  void show(std::string_view placementId);
  // A video is on the screen, its end card included.
  bool isShowing() const { return video_.has_value(); }
  // The video on the screen has played to its end and shows its end card.
  bool atEndCard() const { return video_ && video_->endCardAt.has_value(); }
  // The placement of the video on the screen; empty when none.
  std::string showingPlacement() const;
  // Seconds until the video on the screen finishes; 0 when none.
  float videoTimeLeft() const;
  // The video on the screen has played `skipAfter` seconds and not yet ended.
  bool canSkip() const;
  // Skips the video on the screen (its Skip button calls this); false, with
  // nothing changed, while no video shows, it may not be skipped yet or it
  // has ended.
  bool skip();
  // Closes the end card of a video played to its end (its Close button calls
  // this), which is then Finished; false, with nothing changed, at any other time.
  bool close();

  // ----- banner
  // Where banners show; moves the banner on the screen at once.
  void setBannerPosition(BannerPosition position);
  BannerPosition bannerPosition() const { return bannerPosition_; }
  // Shows the banner placement (a hidden banner of it shows again); an
  // unknown, unready or video placement reports an error and shows nothing.
  void showBanner(std::string_view placementId);
  // Hides the banner; destroy also drops it, so no hidden banner remains.
  void hideBanner(bool destroy);
  // A banner is on the screen.
  bool isBannerShown() const;
  // The placement of the banner shown or hidden; empty when none.
  const std::string& bannerPlacement() const { return bannerPlacement_; }

  void onPhase(Phase phase, World& world) override;

 private:
  struct Placement {
    AdKind kind = AdKind::Video;
    std::optional<double> readyAt;  // unscaled time it becomes ready; none while playing
    bool ready = false;
  };
  struct Video {
    std::string placement;
    AdKind kind = AdKind::Video;
    double startedAt = 0.0;           // unscaled time
    float gameTimeScale = 1.0f;       // restored at the end
    std::optional<double> endCardAt;  // unscaled time the end card appeared; none while playing
  };
  struct Report {
    enum class Kind { Ready, Started, Error, Finished } kind;
    std::string placement;
    std::string message;
    AdResult result = AdResult::Failed;
  };

  void addListenerComponent(Behaviour& component);
  void readPlacementSettings();
  void startLoading(Placement& placement);
  void updatePlacements(double now);
  void updateVideo(double now);
  void endVideo(AdResult result);
  void failShow(std::string_view placementId, std::string message);
  void report(Report report);
  void deliver();
  double now() const;

  World& world_;  // owns this service
  std::unique_ptr<detail::AdView> view_;
  bool initialized_ = false;
  std::string gameId_;
  std::map<std::string, Placement, std::less<>> placements_;
  std::optional<Video> video_;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  std::string bannerPlacement_;  // the banner shown or hidden, if any
  std::vector<Ref<Behaviour>> listeners_;
  std::vector<Report> reports_;  // waiting for the next input phase
};

}  // namespace eng
