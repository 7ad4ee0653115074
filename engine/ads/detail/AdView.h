#pragma once
// Engine-private: the test advertisements on the screen, built from the
// interface's own widgets under one screen canvas that survives scene loads
// ("AdsOverlay"): the banner strip and the full-screen video with its
// countdown, progress bar and Skip button, and at its end an end card with a
// Close button.
#include <string>

#include "engine/ads/AdPlacement.h"
#include "engine/ads/BannerPosition.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
class World;
}  // namespace eng

namespace eng::detail {

class AdView {
 public:
  static constexpr const char* rootName = "AdsOverlay";

  explicit AdView(World& world) : world_(world) {}

  // Shows the banner of the placement (built when missing or of another placement).
  void showBanner(const std::string& placement, BannerPosition position);
  void placeBanner(BannerPosition position);
  void hideBanner();
  void destroyBanner();
  bool bannerShown() const;

  // Builds the video screen; updateVideo fills in its countdown.
  void showVideo(const std::string& placement, AdKind kind);
  // Redraws the countdown, the progress bar, the Skip button and the moving
  // picture; times in seconds since the video began.
  void updateVideo(float elapsed, float length, float skipAfter);
  // Puts the end card over the played video: the Skip button gives way to Close.
  void showEndCard();
  // Redraws the end card's note; seconds until it closes by itself.
  void updateEndCard(float closesIn);
  void destroyVideo();

 private:
  Object& root();

  World& world_;  // owns the service that owns this view
  Ref<Object> root_, banner_, video_;
  std::string bannerPlacement_;
  Ref<Image> picture_, stripe_, progress_;
  Ref<Text> countdown_, skipLabel_, closeNote_;
  Ref<Button> skip_;
  Ref<Object> endCard_;
};

}  // namespace eng::detail
