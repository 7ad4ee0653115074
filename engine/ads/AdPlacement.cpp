/*
 * Converts between placement kinds and their settings words; matching is exact, so "Video" or an
 * empty text gives nothing, and both functions must keep the same words.
 */
#include "engine/ads/AdPlacement.h"

namespace eng {

std::optional<AdKind> adKindFromName(std::string_view name) {
  if (name == "video") return AdKind::Video;
  if (name == "rewarded") return AdKind::RewardedVideo;
  if (name == "banner") return AdKind::Banner;
  return std::nullopt;
}

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Video:
      return "video";
    case AdKind::RewardedVideo:
      return "rewarded";
    case AdKind::Banner:
      return "banner";
  }
  return "video";
}

}  // namespace eng
