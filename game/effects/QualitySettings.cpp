/*
 * Clamps the index to the table and hands that row's level to the engine: 7 becomes 2.
 */
#include "game/effects/QualitySettings.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Graphics.h"

namespace quality {

void apply(int32_t index) {
  const int32_t last = static_cast<int32_t>(std::size(kSettings)) - 1;
  eng::Graphics::setQualityLevel(kSettings[std::clamp(index, 0, last)].engineLevel);
}

}  // namespace quality
