// The advertising service: start, placements, videos and the delivery of reports.
#include "engine/ads/Ads.h"

#include <algorithm>
#include <exception>

#include "engine/ads/detail/AdView.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"

namespace eng {

Ads& Ads::of(World& world) {
  if (Ads* s = world.service<Ads>()) return *s;
  return world.addService(std::make_unique<Ads>(world));
}

Ads::Ads(World& world) : world_(world), view_(std::make_unique<detail::AdView>(world)) {}

// Defined here, where AdView is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
Ads::~Ads() = default;

// Every deadline uses the unscaled clock: show sets the time scale to 0, and on scaled time a
// video would never reach its end.
double Ads::now() const {
  return world_.time().unscaledTime();
}

// ----- listeners

void Ads::addListenerComponent(Behaviour& component) {
  std::erase_if(listeners_, [](const Ref<Behaviour>& r) { return r.empty(); });
  if (std::find(listeners_.begin(), listeners_.end(), &component) == listeners_.end())
    listeners_.emplace_back(component);
}

void Ads::removeListener(const Behaviour& component) {
  std::erase_if(listeners_,
                [&](const Ref<Behaviour>& r) { return r.empty() || r.get() == &component; });
}

// ----- start and placements

void Ads::initialize(std::string gameId, bool testMode) {
  if (initialized_) {
    log("Ads: already initialised; a second initialize is ignored");
    return;
  }
  // Returns before initialized_ is set, so a later call in test mode can still start the service.
  if (!testMode) {
    const std::string message =
        "Ads: this platform has no advertising network, only test mode; nothing will load";
    log(message);
    report({Report::Kind::Error, {}, message});
    return;
  }
  if (gameId.empty())
    log("Ads: no game identifier (settings ads.gameIdAndroid, ads.gameIdIos); test ads all the "
        "same");
  initialized_ = true;
  gameId_ = std::move(gameId);
  // Settings are read before the loop below, so placements from there and those added earlier from
  // code start loading together.
  readPlacementSettings();
  for (auto& [id, placement] : placements_) startLoading(placement);
}

void Ads::readPlacementSettings() {
  for (const std::string& id : Settings::keysUnder("ads.placements")) {
    const std::string key = "ads.placements." + id;
    const std::string name = Settings::text(key);
    const auto kind = adKindFromName(name);
    if (!kind) {
      log("Ads: setting " + key + " is \"" + name + "\", not video, rewarded or banner; ignored");
    } else if (!placements_.contains(id)) {
      // A placement already added from code keeps its kind; the setting of the same id does not
      // replace it.
      placements_[id].kind = *kind;
    }
  }
}

void Ads::addPlacement(std::string placementId, AdKind kind) {
  auto [it, added] = placements_.try_emplace(std::move(placementId));
  it->second.kind = kind;
  // Only a new placement starts loading; changing the kind of a known one leaves its ready state
  // and its deadline as they were.
  if (added && initialized_) startLoading(it->second);
}

std::optional<AdKind> Ads::placementKind(std::string_view placementId) const {
  const auto it = placements_.find(placementId);
  if (it == placements_.end()) return std::nullopt;
  return it->second.kind;
}

void Ads::startLoading(Placement& placement) {
  placement.ready = false;
  // A negative delay counts as 0. With a readyDelay of 1, loading begun at 5.0 ends in the first
  // input phase at 6.0 or later.
  placement.readyAt = now() + std::max(0.0f, timings.readyDelay);
}

void Ads::updatePlacements(double time) {
  for (auto& [id, placement] : placements_) {
    // readyAt is empty both once the placement is ready and while its video plays, so each load
    // reports Ready just once.
    if (!placement.readyAt || time < *placement.readyAt) continue;
    placement.readyAt.reset();
    placement.ready = true;
    report({Report::Kind::Ready, id, {}});
  }
}

bool Ads::isReady(std::string_view placementId) const {
  const auto it = placements_.find(placementId);
  return initialized_ && it != placements_.end() && it->second.ready;
}

// ----- videos

void Ads::show(std::string_view placementId) {
  const std::string id(placementId);
  // The checks run in this order because the later ones read the placement found by the earlier
  // ones; each refusal leaves the service's state alone and only queues reports.
  if (!initialized_) return failShow(id, "Ads: not initialised; nothing can be shown");
  const auto it = placements_.find(id);
  if (it == placements_.end()) return failShow(id, "Ads: no placement \"" + id + "\"");
  Placement& placement = it->second;
  if (placement.kind == AdKind::Banner)
    return failShow(id, "Ads: \"" + id + "\" is a banner placement; it shows with showBanner");
  if (video_)
    return failShow(id, "Ads: a video of \"" + video_->placement + "\" is already showing");
  if (!placement.ready) return failShow(id, "Ads: placement \"" + id + "\" is not ready");

  // readyAt was already cleared when the placement became ready, so nothing makes it ready again
  // until endVideo restarts the loading.
  placement.ready = false;  // loads its next video once this one ends
  Time& time = world_.time();
  // The game's time scale is saved here, before the next line sets it to 0; in the other order
  // endVideo would restore the pause.
  video_ = Video{id, placement.kind, now(), time.timeScale(), std::nullopt};
  time.setTimeScale(0.0f);  // the game waits behind a full-screen video
  view_->showVideo(id, placement.kind);
  view_->updateVideo(0.0f, timings.videoLength, timings.skipAfter);
  report({Report::Kind::Started, id, {}});
}

void Ads::failShow(std::string_view placementId, std::string message) {
  // The error is queued before the Failed result, so listeners hear the reason first.
  report({Report::Kind::Error, {}, std::move(message)});
  report({Report::Kind::Finished, std::string(placementId), {}, AdResult::Failed});
}

std::string Ads::showingPlacement() const {
  return video_ ? video_->placement : std::string();
}

float Ads::videoTimeLeft() const {
  if (!video_) return 0.0f;
  return std::max(0.0f, timings.videoLength - static_cast<float>(now() - video_->startedAt));
}

bool Ads::canSkip() const {
  // With the default timings, skipping is possible from 5 s after the start until the end card
  // appears at about 10 s.
  return video_ && !video_->endCardAt && now() - video_->startedAt >= timings.skipAfter;
}

bool Ads::skip() {
  if (!canSkip()) return false;
  endVideo(AdResult::Skipped);
  return true;
}

bool Ads::close() {
  if (!atEndCard()) return false;
  endVideo(AdResult::Finished);
  return true;
}

void Ads::updateVideo(double time) {
  if (!video_) return;
  const auto elapsed = static_cast<float>(time - video_->startedAt);
  if (!video_->endCardAt && elapsed >= timings.videoLength) {
    // The end card is timed from this frame, not from the video's nominal end, so after a long
    // frame it still stays its full time. Control then falls through: shown is 0 and closesIn is 6
    // by default, while an endCardFor of 0 finishes the video at once.
    video_->endCardAt = time;
    view_->updateVideo(timings.videoLength, timings.videoLength, timings.skipAfter);
    view_->showEndCard();
  }
  if (!video_->endCardAt)
    return view_->updateVideo(elapsed, timings.videoLength, timings.skipAfter);
  const auto shown = static_cast<float>(time - *video_->endCardAt);
  const float closesIn = std::max(0.0f, timings.endCardFor) - shown;
  if (closesIn <= 0.0f) return endVideo(AdResult::Finished);
  view_->updateEndCard(closesIn);
}

void Ads::endVideo(AdResult result) {
  // Requires a video on the screen, which every caller checks first. The copy is needed because
  // the reset on the next line destroys the placement name and time scale used below.
  const Video video = *video_;
  video_.reset();
  view_->destroyVideo();
  // Give the game its pace back, unless it set one of its own meanwhile.
  Time& time = world_.time();
  if (time.timeScale() == 0.0f) time.setTimeScale(video.gameTimeScale);
  if (auto it = placements_.find(video.placement); it != placements_.end())
    startLoading(it->second);
  report({Report::Kind::Finished, video.placement, {}, result});
}

// ----- reports

void Ads::report(Report r) {
  reports_.push_back(std::move(r));
}

void Ads::onPhase(Phase phase, World&) {
  if (phase != Phase::Input) return;
  const double time = now();
  // Placements and the video are updated before delivery, so what the clock causes is heard in
  // this same frame. A placement that starts reloading in updateVideo is looked at again in the
  // next input phase at the earliest.
  updatePlacements(time);
  updateVideo(time);
  deliver();
}

void Ads::deliver() {
  if (reports_.empty()) return;
  // Reports raised by the listeners themselves wait for the next frame.
  const std::vector<Report> reports = std::move(reports_);
  // A moved-from vector has no guaranteed contents, so it is cleared before hooks add new reports
  // to it.
  reports_.clear();
  std::erase_if(listeners_, [](const Ref<Behaviour>& r) { return r.empty(); });
  // Hooks may call addListener or removeListener, which would invalidate a loop over listeners_
  // itself; such changes count from the next delivery.
  const std::vector<Ref<Behaviour>> listeners = listeners_;
  for (const Report& r : reports) {
    for (const Ref<Behaviour>& ref : listeners) {
      Behaviour* owner = ref.get();
      // Checked again for each report, since a hook called earlier in this loop may have destroyed
      // the component.
      if (!owner || owner->destroyPending()) continue;
      // Behaviour and AdListener are unrelated bases, so going from one to the other takes a
      // dynamic_cast.
      auto* listener = dynamic_cast<AdListener*>(owner);
      if (!listener) continue;
      try {
        switch (r.kind) {
          case Report::Kind::Ready:
            listener->onAdReady(r.placement);
            break;
          case Report::Kind::Started:
            listener->onAdStarted(r.placement);
            break;
          case Report::Kind::Error:
            listener->onAdError(r.message);
            break;
          case Report::Kind::Finished:
            listener->onAdFinished(r.placement, r.result);
            break;
        }
      } catch (const std::exception& e) {
        // Each hook has its own try block, so one that throws is logged and the remaining
        // listeners and reports still get their turn.
        log(owner->type().name + "#ad report failed: " + e.what());
      } catch (...) {
        log(owner->type().name + "#ad report failed: unknown exception");
      }
    }
  }
}

}  // namespace eng
