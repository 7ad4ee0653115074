#pragma once
// Small colour helpers for the game's models: flat faces look printed when
// every face has exactly the same colour, so most surfaces vary a little.
#include <cstdint>

#include <glm/vec4.hpp>

#include "MeshBuilder.h"

namespace modelgen {

// The colour with r, g and b scaled by f; alpha kept.
inline glm::vec4 tone(glm::vec4 c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The colour a little lighter or darker, by up to `amount`, repeatably per (seed, a, b).
inline glm::vec4 vary(glm::vec4 c, float amount, uint32_t seed, int a, int b = 0) {
  return tone(c, 1.0f + amount * noise(seed, a, b));
}

// A lathe paint that varies per face.
inline MeshBuilder::Paint varied(glm::vec4 c, float amount, uint32_t seed) {
  return [=](int segment, int band) { return vary(c, amount, seed, segment, band); };
}

}  // namespace modelgen
