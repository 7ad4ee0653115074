#pragma once
// A world with the advertising service, three placements and a listener, on
// frames of 1/8 s so that every time below falls on a frame.
#include <memory>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ads/AdProbe.h"
#include "tests/support/Harness.h"

namespace eng::test {

class AdsFixture {
 public:
  static constexpr int kFps = 8;
  static constexpr float kReady = 1.0f, kLength = 4.0f, kSkipAfter = 2.0f, kEndCard = 1.0f;

  AdsFixture() : h(kFps) {
    ads().timings = {kReady, kLength, kSkipAfter, kEndCard};
    ads().addPlacement("video", AdKind::Video);
    ads().addPlacement("reward", AdKind::RewardedVideo);
    ads().addPlacement("strip", AdKind::Banner);
    Object& listener = h.world().create("Listener");
    h.world().keepAlive(listener);  // as the game's advertising component is
    probe = listener.add<AdProbe>();
    ads().addListener(*probe);
  }

  Ads& ads() { return Ads::of(h.world()); }
  // Initialises and waits until every placement is ready; the ready reports are dropped.
  void startReady() {
    ads().initialize("test-game", true);
    h.runSeconds(kReady);
    probe->take();
  }
  // An object of the advertisement overlay, such as "Video/Skip"; null when absent.
  Object* overlay(const std::string& path) { return h.find("/AdsOverlay/" + path); }
  UiRect rectOf(const std::string& path) {
    Object* o = overlay(path);
    auto rect = o ? o->get<RectTransform>()->screenRect() : std::nullopt;
    return rect ? *rect : UiRect{};
  }
  // Whether the draw list holds a text of this content.
  bool drawsText(const std::string& text) {
    for (const UiDrawItem& item : UiSystem::of(h.world()).drawList())
      if (item.kind == UiDrawItem::Kind::Text && item.text == text) return true;
    return false;
  }

  Harness h;
  Ref<AdProbe> probe;
};

}  // namespace eng::test
