#include "Badge.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace icongen {

void putOnBadge(std::vector<uint8_t>& rgba, int size, glm::vec4 fill, glm::vec4 rim) {
  const float s = static_cast<float>(size);
  const float centre = s * 0.5f, outer = s * 0.48f, rimWidth = s * 0.045f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
      // A pixel wide ramp at each edge keeps the circle smooth.
      const float cover = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
      const float inRim = std::clamp(d - (outer - rimWidth) + 0.5f, 0.0f, 1.0f);
      // Lighter toward the top, as if lit from above.
      const float light = 1.1f - 0.25f * static_cast<float>(y) / s;
      const glm::vec3 base = glm::mix(glm::vec3(fill) * light, glm::vec3(rim), inRim);
      const float baseAlpha = cover;
      uint8_t* px =
          &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
      // Below the middle the picture ends at the rim, a bust on its medallion;
      // above it the head may stand out.
      const float a = px[3] / 255.0f * (static_cast<float>(y) > centre ? cover : 1.0f);
      const glm::vec3 top(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f);
      const float outA = a + baseAlpha * (1 - a);
      const glm::vec3 out =
          outA > 0 ? (top * a + glm::min(base, glm::vec3(1)) * baseAlpha * (1 - a)) / outA
                   : glm::vec3(0);
      for (int c = 0; c < 3; ++c)
        px[c] = static_cast<uint8_t>(std::lround(std::clamp(out[c], 0.0f, 1.0f) * 255.0f));
      px[3] = static_cast<uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255.0f));
    }
}

}  // namespace icongen
