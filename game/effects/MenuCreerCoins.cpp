/*
 * Adds up scaled frame time and places one coin each time the sum passes kPeriod. Without a
 * template it logs once, through warned_, and makes nothing.
 */
#include "game/effects/MenuCreerCoins.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

namespace {

constexpr float kPeriod = 0.5f;  // seconds between two coins, at least
constexpr float kMinX = -6.0f, kMaxX = -5.0f;
constexpr float kHeight = 5.0f;
constexpr float kMinZ = 10.0f, kMaxZ = 11.0f;

}  // namespace

ENG_COMPONENT(MenuCreerCoins, order::Effects) {
  t.field("PrefabCoins", &MenuCreerCoins::PrefabCoins, "template of a coin");
}

void MenuCreerCoins::onUpdate() {
  dt += world().time().deltaTime();
  if (dt <= kPeriod) return;
  // Set to zero, not lowered by kPeriod, so the excess is dropped: a 1.2 s frame gives one coin.
  dt = 0.0f;
  if (PrefabCoins.empty()) {
    if (!warned_) eng::log("MenuCreerCoins#no coin template on " + object().path());
    warned_ = true;
    return;
  }
  const glm::vec3 at{random().range(kMinX, kMaxX), kHeight, random().range(kMinZ, kMaxZ)};
  world().instantiate(PrefabCoins, at, transform().rotation());
}
