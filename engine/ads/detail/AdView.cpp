/*
 * Builds the test advertisements out of interface objects under one overlay root and redraws them
 * from times the caller passes in; no clock is kept here. The banner is built once per placement,
 * then placed, hidden and shown again by its active flag. A video is built afresh by showVideo,
 * which keeps handles to the parts that change; updateVideo rewrites those parts, and showEndCard
 * later covers the picture and replaces Skip with Close. Both buttons call operations on the
 * AdVideoScreen component of the video object. Destroying either advertisement drops its handle at
 * once, so the next show builds a new one.
 */
#include "engine/ads/detail/AdView.h"

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ads/AdVideoScreen.h"
#include "engine/ads/Ads.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::detail {
namespace {

// The look of the test advertisements: reference units of the 800 x 480 screen.
constexpr glm::vec2 kBannerSize{320.0f, 50.0f};
constexpr glm::vec2 kPictureSize{480.0f, 270.0f};
constexpr float kStripeWidth = 36.0f;  // the light band that sweeps the picture
constexpr glm::vec4 kBannerBack{0.11f, 0.14f, 0.22f, 0.96f};
constexpr glm::vec4 kAccent{1.0f, 0.78f, 0.18f, 1.0f};
constexpr glm::vec4 kInk{0.08f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGrey{0.72f, 0.75f, 0.8f, 1.0f};
constexpr glm::vec4 kBackdrop{0.02f, 0.02f, 0.04f, 1.0f};  // a video hides the game
constexpr const char* kFont = "Fonts/ObelixProB-cyr";

// Both anchors are the same point, so the element keeps the given size whatever its parent's size,
// and position is the offset of its pivot from that point. The banner's badge, with anchor and
// pivot {0, 0.5} and position {8, 0}, starts 8 units inside the left edge and is centred
// vertically.
Object& element(World& world, Object& parent, const char* name, glm::vec2 anchor, glm::vec2 pivot,
                glm::vec2 position, glm::vec2 size) {
  Object& o = world.create(name, &parent);
  auto& rt = o.add<RectTransform>();
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

// An element that covers its parent.
Object& cover(World& world, Object& parent, const char* name) {
  Object& o = world.create(name, &parent);
  auto& rt = o.add<RectTransform>();
  rt.anchorMin = glm::vec2(0.0f);
  rt.anchorMax = glm::vec2(1.0f);
  rt.sizeDelta = glm::vec2(0.0f);
  return o;
}

// Decorative images leave takesPointer off; the banner, the video backdrop and the two buttons
// turn it on.
Image& fill(Object& o, glm::vec4 colour, bool takesPointer = false) {
  auto& image = o.add<Image>();
  image.color = colour;
  image.raycastTarget = takesPointer;
  return image;
}

Text& write(Object& o, std::string text, int size, glm::vec4 colour, TextAlignment alignment) {
  auto& t = o.add<Text>();
  t.text = std::move(text);
  t.font = kFont;
  t.fontSize = size;
  t.color = colour;
  t.alignment = alignment;
  return t;
}

// The result serves as both anchor and pivot in placeBanner: {1, 1} pins the strip's top right
// corner to the same corner of its parent.
glm::vec2 anchorOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft:
      return {0.0f, 1.0f};
    case BannerPosition::TopCenter:
      return {0.5f, 1.0f};
    case BannerPosition::TopRight:
      return {1.0f, 1.0f};
    case BannerPosition::Center:
      return {0.5f, 0.5f};
    case BannerPosition::BottomLeft:
      return {0.0f, 0.0f};
    case BannerPosition::BottomCenter:
      return {0.5f, 0.0f};
    case BannerPosition::BottomRight:
      return {1.0f, 0.0f};
  }
  // Reached only by a value outside the enumerators, which then counts as BottomCenter.
  return {0.5f, 0.0f};
}

// A slowly turning hue, so the test picture reads as moving.
glm::vec4 hue(float turns) {
  // Only the fraction of a turn counts, spread over six sectors of the colour wheel. For 0.25
  // turns h is 1.5 and x is 0.5, so the second sector gives (0.5, 1, 0), which the last line
  // darkens to (0.27, 0.44, 0.1).
  const float h = (turns - std::floor(turns)) * 6.0f;
  const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
  glm::vec3 c = h < 1   ? glm::vec3(1, x, 0)
                : h < 2 ? glm::vec3(x, 1, 0)
                : h < 3 ? glm::vec3(0, 1, x)
                : h < 4 ? glm::vec3(0, x, 1)
                : h < 5 ? glm::vec3(x, 0, 1)
                        : glm::vec3(1, 0, x);
  return glm::vec4(0.1f + c * 0.34f, 1.0f);  // dark enough for white text
}

}  // namespace

Object& AdView::root() {
  // A handle can still reach an object whose destruction is pending, so that case is tested too;
  // new widgets under such a root would vanish with it.
  if (Object* r = root_.get(); r && !r->destroyPending()) return *r;
  Object& r = world_.create(rootName);
  world_.keepAlive(r);
  r.add<Canvas>().sortOrder = Ads::overlaySortOrder;
  root_ = r;
  return r;
}

void AdView::showBanner(const std::string& placement, BannerPosition position) {
  // The placement's name is written into the strip when it is built, so another placement needs a
  // new strip. The same placement reuses the old one, hidden or not.
  if (banner_ && bannerPlacement_ != placement) destroyBanner();
  if (!banner_) {
    // This anchor and pivot are provisional, as placeBanner below sets both. The zero position
    // matters: it keeps the strip touching the edges.
    Object& b = element(world_, root(), "Banner", {0.5f, 0.0f}, {0.5f, 0.0f}, {}, kBannerSize);
    fill(b, kBannerBack, true);  // a tap on the banner stays off the game
    // Across the 320 units the badge takes 8 to 66 and the texts 76 to 312, which leaves a margin
    // of 8 at both ends.
    Object& badge = element(world_, b, "Badge", {0.0f, 0.5f}, {0.0f, 0.5f}, {8, 0}, {58, 34});
    fill(badge, kAccent);
    write(cover(world_, badge, "Label"), "AD", 18, kInk, TextAlignment::MiddleCenter);
    Object& title = element(world_, b, "Title", {0.0f, 1.0f}, {0.0f, 1.0f}, {76, -6}, {236, 22});
    write(title, "Test advertisement", 16, kWhite, TextAlignment::MiddleLeft);
    Object& sub = element(world_, b, "Placement", {0.0f, 0.0f}, {0.0f, 0.0f}, {76, 5}, {236, 18});
    write(sub, "Banner \u00b7 " + placement, 11, kGrey, TextAlignment::MiddleLeft);
    banner_ = b;
    bannerPlacement_ = placement;
  }
  placeBanner(position);
  // A reused strip may have been switched off by hideBanner.
  banner_->setActive(true);
}

void AdView::placeBanner(BannerPosition position) {
  if (!banner_) return;
  auto* rt = banner_->get<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = anchorOf(position);
}

void AdView::hideBanner() {
  if (banner_) banner_->setActive(false);
}

void AdView::destroyBanner() {
  if (Object* b = banner_.get()) {
    b->setActive(false);  // gone from the screen and the pointer at once
    world_.destroy(*b);
  }
  // Cleared without waiting for the world to remove the object, so that showBanner does not revive
  // a strip on its way out.
  banner_.reset();
  bannerPlacement_.clear();
}

bool AdView::bannerShown() const {
  const Object* b = banner_.get();
  // activeInHierarchy also covers a hidden parent, so a strip that is itself active under an
  // inactive root does not count as shown.
  return b && !b->destroyPending() && b->activeInHierarchy();
}

void AdView::showVideo(const std::string& placement, AdKind kind) {
  // At most one video exists at a time. This also clears endCard_, without which showEndCard would
  // return early for the new video.
  destroyVideo();
  Object& v = cover(world_, root(), "Video");
  fill(v, kBackdrop, true);  // the video takes the whole screen and every tap
  // Must come before the buttons are wired: Skip below and Close in showEndCard both fetch this
  // component from the video object and dereference the result.
  v.add<AdVideoScreen>();

  const glm::vec2 middle{0.5f, 0.5f};
  Object& picture = element(world_, v, "Picture", middle, middle, {0, 14}, kPictureSize);
  picture_ = fill(picture, hue(0.0f));
  Object& stripe = element(world_, picture, "Stripe", {0.0f, 0.0f}, {0.0f, 0.0f}, {},
                           {kStripeWidth, kPictureSize.y});
  stripe_ = fill(stripe, glm::vec4(1.0f, 1.0f, 1.0f, 0.1f));
  Object& title = element(world_, picture, "Title", middle, middle, {0, 26}, {460, 60});
  write(title, "TEST AD", 46, kWhite, TextAlignment::MiddleCenter);
  Object& what = element(world_, picture, "Placement", middle, middle, {0, -24}, {460, 26});
  const std::string kindText = kind == AdKind::RewardedVideo ? "Rewarded video" : "Video";
  write(what, kindText + " \u00b7 " + placement, 17, kWhite, TextAlignment::MiddleCenter);
  Object& note = element(world_, picture, "Note", middle, middle, {0, -56}, {460, 22});
  write(note,
        kind == AdKind::RewardedVideo ? "Watch to the end to earn the reward"
                                      : "Skip it when the countdown allows",
        13, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f), TextAlignment::MiddleCenter);

  // The picture is centred 14 units up and is 270 high, so it ends at -121; the bar hangs from
  // -128, 7 units beneath it.
  Object& bar = element(world_, v, "Progress", middle, {0.5f, 1.0f}, {0, -128}, {480, 6});
  fill(bar, glm::vec4(1.0f, 1.0f, 1.0f, 0.18f));
  // The fill spans the whole bar, and fillAmount sets how much of it is seen.
  progress_ = fill(cover(world_, bar, "Fill"), kAccent);
  progress_->fillAmount = 0.0f;

  Object& countdown =
      element(world_, v, "Countdown", {0.0f, 1.0f}, {0.0f, 1.0f}, {16, -12}, {300, 30});
  countdown_ = write(countdown, "", 15, kWhite, TextAlignment::MiddleLeft);
  Object& mode = element(world_, v, "TestMode", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 12}, {600, 20});
  write(mode, "Test mode: no advertising network is contacted", 12, kGrey,
        TextAlignment::MiddleCenter);

  Object& skip = element(world_, v, "Skip", {1.0f, 1.0f}, {1.0f, 1.0f}, {-16, -10}, {132, 34});
  fill(skip, glm::vec4(0.2f, 0.22f, 0.27f, 1.0f), true);
  skip_ = skip.add<Button>();
  skip_->addOnClick(*v.get<AdVideoScreen>(), "Skip");
  skipLabel_ = write(cover(world_, skip, "Label"), "", 15, kWhite, TextAlignment::MiddleCenter);
  video_ = v;
}

// With elapsed 3.2, length 15 and skipAfter 5, the countdown reads 12 s, the bar is about 21% full
// and the button, still disabled, reads "Skip in 2".
void AdView::updateVideo(float elapsed, float length, float skipAfter) {
  if (!video_) return;
  const float left = std::max(0.0f, length - elapsed);
  const bool skippable = elapsed >= skipAfter;
  if (countdown_) countdown_->text = "Ad \u00b7 " + std::to_string(int(std::ceil(left))) + " s";
  if (progress_)
    progress_->fillAmount = length > 0.0f ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f;
  if (picture_) picture_->color = hue(elapsed * 0.08f);
  if (stripe_) {
    // The stripe's left edge runs over 444 units, so the stripe stays within the picture. At 120
    // units a second it starts again from the left every 3.7 seconds; at 5 seconds it is at 600 -
    // 444 = 156.
    const float travel = kPictureSize.x - kStripeWidth;
    stripe_->object().get<RectTransform>()->anchoredPosition.x =
        std::fmod(elapsed * 120.0f, travel);
  }
  if (skip_) skip_->interactable = skippable;
  if (skipLabel_) {
    // Rounding up keeps the label at 1 or more for as long as the button is locked.
    skipLabel_->text = skippable ? "Skip  \u25b8"
                                 : "Skip in " + std::to_string(int(std::ceil(skipAfter - elapsed)));
  }
}

void AdView::showEndCard() {
  Object* v = video_.get();
  // A second call for the same video changes nothing, so there is one card and one Close button.
  if (!v || endCard_) return;
  if (skip_) skip_->object().setActive(false);
  if (countdown_) countdown_->text = "Ad \u00b7 ended";
  // Covering the picture alone leaves the countdown and the progress bar in view; the whole screen
  // is covered only if the picture is gone.
  Object& card = cover(world_, picture_ ? picture_->object() : *v, "EndCard");
  fill(card, glm::vec4(0.05f, 0.06f, 0.1f, 1.0f));  // the played picture gives way
  Object& thanks = element(world_, card, "Thanks", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {460, 50});
  write(thanks, "Thanks for watching", 30, kWhite, TextAlignment::MiddleCenter);
  Object& note = element(world_, card, "Note", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -16}, {460, 22});
  closeNote_ = write(note, "", 13, kGrey, TextAlignment::MiddleCenter);

  // Where Skip was, so a player who waited for it finds Close there.
  Object& close = element(world_, *v, "Close", {1.0f, 1.0f}, {1.0f, 1.0f}, {-16, -10}, {132, 34});
  fill(close, kAccent, true);
  close.add<Button>().addOnClick(*v->get<AdVideoScreen>(), "Close");
  write(cover(world_, close, "Label"), "Close", 15, kInk, TextAlignment::MiddleCenter);
  endCard_ = card;
}

void AdView::updateEndCard(float closesIn) {
  // Rounded up like the countdown: 2.1 seconds left reads as 3.
  if (closeNote_)
    closeNote_->text = "Closes by itself in " + std::to_string(int(std::ceil(closesIn))) + " s";
}

void AdView::destroyVideo() {
  if (Object* v = video_.get()) {
    v->setActive(false);
    world_.destroy(*v);
  }
  // The handles to the video's parts are not reset here: updateVideo and showEndCard return at
  // once when video_ is empty.
  video_.reset();
  endCard_.reset();
}

}  // namespace eng::detail
