/*
 * Paints a tile by summing layers of value noise for each pixel, then spreading the result between
 * two colours. The colouring needs a second pass, because it depends on the lowest and highest
 * density of the whole tile. Lattice values are hashed from position and seed, so no table is
 * stored.
 */
#include "Clouds.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace texgen {
namespace {

// A value in [0, 1] for each lattice point, repeating every `period` points.
float lattice(int x, int y, int period, uint32_t seed) {
  // The remainder keeps the sign of x, so adding the period brings negatives into range: -1 with
  // period 4 becomes 3.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // A float holds 24 bits exactly, and dividing by the largest value makes 1 reachable.
  return float(h & 0xFFFFFFu) / float(0xFFFFFF);
}

// Smoothly interpolated lattice values; u, v in lattice units.
float valueNoise(float u, float v, int period, uint32_t seed) {
  const int x = int(std::floor(u)), y = int(std::floor(v));
  const float fx = u - float(x), fy = v - float(y);
  // This easing has zero slope at both ends, so neighbouring cells join without creases.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = lattice(x, y, period, seed), b = lattice(x + 1, y, period, seed);
  const float c = lattice(x, y + 1, period, seed), d = lattice(x + 1, y + 1, period, seed);
  return glm::mix(glm::mix(a, b, sx), glm::mix(c, d, sx), sy);
}

}  // namespace

std::vector<uint8_t> clouds(const CloudLook& look) {
  const int n = look.size;
  std::vector<float> density(size_t(n) * n);
  float lo = 1e9f, hi = -1e9f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float sum = 0, weight = 1, total = 0;
      int cells = look.baseCells;
      for (int layer = 0; layer < look.layers; ++layer) {
        const float u = float(x) * float(cells) / float(n), v = float(y) * float(cells) / float(n);
        // Passing `cells` as the period wraps the far edge onto the first lattice points, which
        // keeps each layer seamless.
        sum += weight * valueNoise(u, v, cells, look.seed + uint32_t(layer) * 101u);
        total += weight;
        weight *= 0.5f;
        cells *= 2;
      }
      // Needs at least one layer, or this is 0/0; five layers weigh 1.9375.
      const float d = sum / total;
      density[size_t(y) * n + x] = d;
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
  std::vector<uint8_t> rgb(size_t(n) * n * 3);
  // In a flat tile the 1e-6 floor keeps the division valid, and every pixel comes out dark.
  for (size_t i = 0; i < density.size(); ++i) {
    // Stretch to the full range, then ease it so that wisps stay rare.
    const float t = std::pow((density[i] - lo) / std::max(hi - lo, 1e-6f), 1.6f);
    for (int k = 0; k < 3; ++k)
      rgb[i * 3 + k] = uint8_t(std::lround(255.0f * glm::mix(look.dark[k], look.light[k], t)));
  }
  return rgb;
}

}  // namespace texgen
