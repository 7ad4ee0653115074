#include "game/effects/FPS.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/effects/QualitySettings.h"

namespace {

constexpr float kSmoothing = 0.1f;      // share of each new frame time in the smoothed one
constexpr int32_t kSettleFrames = 300;  // no judgement of the machine before these
constexpr int32_t kShowEvery = 60;      // frames between two refreshes of the text
constexpr float kSlow = 20.0f;          // frames a second below which quality drops
constexpr float kFast = 30.0f;          // and above which it comes back
constexpr int32_t kLowSetting = 1;      // indexes into quality::kSettings
constexpr int32_t kFullSetting = 2;

// Halves away from zero; a value that is no number reads 0.
long long whole(float v) {
  return std::isfinite(v) ? std::llround(v) : 0;
}

}  // namespace

ENG_COMPONENT(FPS, order::Interface) {
  t.field("lowFPS", &FPS::lowFPS, "lowest frame rate to start from, frames a second");
  t.field("avgFPS", &FPS::avgFPS, "average frame rate to start from, frames a second");
}

std::string FPS::text(float fps, float lowFPS, float avgFPS) {
  // Halves to even first (the default rounding mode), then shown as a whole number.
  const float avg = std::isfinite(avgFPS) ? std::nearbyint(avgFPS) : 0.0f;
  return std::to_string(whole(fps)) + " FPS LOW:" + std::to_string(whole(lowFPS)) +
         " AVG:" + std::to_string(whole(avg));
}

void FPS::onStart() {
  txtValue = object().get<eng::Text>();
  if (!txtValue) eng::log("FPS#no Text on " + object().path() + ": the rate is not shown");
}

void FPS::onUpdate() {
  nbFPS += 1;
  deltaTime += (world().time().unscaledDeltaTime() - deltaTime) * kSmoothing;
  // A first frame of no length leaves the rate where it was rather than infinite.
  if (deltaTime > 0.0f) fps = 1.0f / deltaTime;
  if (nbFPS > kSettleFrames) {
    if (fps < lowFPS) lowFPS = fps;
    if (avgFPS == 0.0f) avgFPS = fps;
    if (fps < kSlow) quality::apply(kLowSetting);
    if (fps > kFast) quality::apply(kFullSetting);
  }
  avgFPS = (avgFPS * static_cast<float>(nbFPS - 1) + fps) / static_cast<float>(nbFPS);
  if (nbFPS % kShowEvery == 0)
    if (eng::Text* t = txtValue.get()) t->text = text(fps, lowFPS, avgFPS);
}
