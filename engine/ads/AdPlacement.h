#pragma once
// The kinds of advertising placement the local service knows. Placements
// are listed in the settings as "ads.placements.<id>": "video", "rewarded"
// or "banner" (assets/settings.json), or added from code.
#include <optional>
#include <string_view>

namespace eng {

enum class AdKind {
  Video,          // a full-screen video the player may skip once its countdown allows
  RewardedVideo,  // likewise; only one watched to its end earns the reward
  Banner,         // a strip shown with Ads::showBanner, never with Ads::show
};

// "video", "rewarded", "banner"; nothing for any other text.
std::optional<AdKind> adKindFromName(std::string_view name);
const char* adKindName(AdKind kind);

}  // namespace eng
