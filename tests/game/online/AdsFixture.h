#pragma once
// A headless world with the game's settings and a quick advertising service,
// on frames of 1/8 s so that every time below falls on a frame.
#include <algorithm>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/online/AdsManager.h"
#include "tests/support/Harness.h"

namespace online_test {

class AdsFixture {
 public:
  static constexpr int kFps = 8;
  static constexpr float kFrame = 1.0f / kFps;
  static constexpr float kReady = 1.25f, kLength = 2.0f, kSkipAfter = 1.0f, kEndCard = 1.0f;

  AdsFixture() : h(kFps) {
    eng::Settings::load(VASKOR_SOURCE_ASSETS, h.dataDir());
    ads().timings = {kReady, kLength, kSkipAfter, kEndCard};
  }

  eng::Ads& ads() { return eng::Ads::of(h.world()); }
  // An advertising component on its own object, as the scenes hold it; it
  // starts in the next frame.
  AdsManager& makeManager(const std::string& name = "AdsManager") {
    return h.world().create(name).add<AdsManager>();
  }
  // A manager that has started the service, with every placement ready.
  AdsManager& readyManager() {
    AdsManager& m = makeManager();
    h.step();
    h.runSeconds(kReady);
    return m;
  }
  double now() { return h.world().time().unscaledTime(); }
  long count(const std::string& line) const {
    const auto lines = log.lines();
    return std::count(lines.begin(), lines.end(), line);
  }

  eng::test::Harness h;
  eng::LogCapture log;
};

}  // namespace online_test
