// The advertising service's banner strip.
#include "engine/ads/Ads.h"
#include "engine/ads/detail/AdView.h"

namespace eng {

// The view ignores the move while no strip exists, so the value is also stored here for the next
// showBanner to pass on.
void Ads::setBannerPosition(BannerPosition position) {
  bannerPosition_ = position;
  view_->placeBanner(position);
}

void Ads::showBanner(std::string_view placementId) {
  const std::string id(placementId);
  auto error = [this](std::string message) {
    report({Report::Kind::Error, {}, std::move(message)});
  };
  if (!initialized_) return error("Ads: not initialised; no banner can be shown");
  const auto it = placements_.find(id);
  if (it == placements_.end()) return error("Ads: no placement \"" + id + "\"");
  if (it->second.kind != AdKind::Banner)
    return error("Ads: \"" + id + "\" is a video placement, not a banner");
  if (!it->second.ready) return error("Ads: banner placement \"" + id + "\" is not ready");
  // Each failed check above returns before this call, so a refused request leaves a strip already
  // on the screen as it was.
  view_->showBanner(id, bannerPosition_);
  bannerPlacement_ = id;
}

void Ads::hideBanner(bool destroy) {
  if (destroy) {
    view_->destroyBanner();
    bannerPlacement_.clear();
  } else {
    // The placement id is kept, since the view only deactivates its strip.
    view_->hideBanner();
  }
}

bool Ads::isBannerShown() const {
  return view_->bannerShown();
}

}  // namespace eng
