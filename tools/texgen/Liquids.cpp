#include "Liquids.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace texgen {
namespace {

constexpr float kTau = 6.28318530718f;

uint32_t mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// A value in [0, 1) drawn from a seed and an index.
float draw(uint32_t seed, uint32_t i) {
  return float(mix(seed * 0x9E3779B1u + i * 0x85EBCA77u) & 0xFFFFFFu) / float(0x1000000);
}

// A travelling wave across the tile: whole numbers of crests along u and v keep
// it seamless, whole turns over the loop keep the loop seamless.
struct Wave {
  int ku, kv;       // crests across the tile
  int turns;        // phase turns over the loop
  float phase;      // radians
  float amplitude;  // share of the swell
};

float wave(const Wave& w, float u, float v, float t) {
  return w.amplitude *
         std::sin(kTau * (float(w.ku) * u + float(w.kv) * v + float(w.turns) * t) + w.phase);
}

std::vector<Wave> waves(uint32_t seed, int count, int maxK, float falloff) {
  std::vector<Wave> out;
  for (int i = 0; out.size() < size_t(count); ++i) {
    const int ku = int(draw(seed, uint32_t(4 * i)) * float(2 * maxK + 1)) - maxK;
    const int kv = int(draw(seed, uint32_t(4 * i + 1)) * float(2 * maxK + 1)) - maxK;
    if (ku == 0 && kv == 0) continue;
    const float k = std::hypot(float(ku), float(kv));
    // Longer waves move their crests more slowly; both ways round.
    const int turns = (draw(seed, uint32_t(4 * i + 2)) < 0.5f ? -1 : 1) * std::max(1, int(k / 2));
    out.push_back(
        {ku, kv, turns, kTau * draw(seed, uint32_t(4 * i + 3)), 1.0f / std::pow(k, falloff)});
  }
  return out;
}

// The offset a - b across a repeating tile: the nearest copy, in -0.5..0.5.
float wrap(float d) {
  return d - std::round(d);
}

uint8_t byte(float v) {
  return uint8_t(std::lround(255.0f * std::clamp(v, 0.0f, 1.0f)));
}

// Paints every frame of the sheet with paint(u, v, t) in 0..1 over a frame and the loop.
template <class Paint>
std::vector<uint8_t> paintSheet(const SheetLook& look, Paint paint) {
  const int n = look.frame, width = n * look.columns, height = n * look.rows;
  std::vector<uint8_t> rgb(size_t(width) * height * 3);
  const int frames = look.columns * look.rows;
  for (int f = 0; f < frames; ++f) {
    const int column = f % look.columns, row = f / look.columns;  // row 0 at the top
    const float t = float(f) / float(frames);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const glm::vec3 c = paint(float(x) / float(n), float(y) / float(n), t);
        const size_t at = (size_t(row * n + y) * width + size_t(column * n + x)) * 3;
        rgb[at] = byte(c.r);
        rgb[at + 1] = byte(c.g);
        rgb[at + 2] = byte(c.b);
      }
  }
  return rgb;
}

}  // namespace

std::vector<uint8_t> waterSheet(const SheetLook& look) {
  const std::vector<Wave> swell = waves(look.seed, 9, 3, 1.0f);
  const std::vector<Wave> ripples = waves(look.seed + 7, 5, 4, 0.5f);
  float swellSum = 0, rippleSum = 0;
  for (const Wave& w : swell) swellSum += w.amplitude;
  for (const Wave& w : ripples) rippleSum += w.amplitude;
  const glm::vec3 deep(0.04f, 0.20f, 0.36f), shallow(0.10f, 0.40f, 0.54f);
  const glm::vec3 light(0.70f, 0.88f, 0.94f);
  return paintSheet(look, [&](float u, float v, float t) {
    float h = 0;
    for (const Wave& w : swell) h += wave(w, u, v, t);
    h = 0.5f + 0.5f * h / swellSum;  // 0..1
    // The light gathers where the ripples cross their middle height: a net of
    // soft bright lines that the swell bends.
    const float bu = u + 0.05f * std::sin(kTau * (2 * v + t));
    const float bv = v + 0.05f * std::sin(kTau * (2 * u - t));
    float r = 0;
    for (const Wave& w : ripples) r += wave(w, bu, bv, t);
    const float crest = std::pow(1.0f - std::min(1.0f, std::abs(r) / rippleSum * 4.0f), 3.0f);
    const glm::vec3 c = glm::mix(deep, shallow, glm::smoothstep(0.15f, 0.9f, h));
    return glm::mix(c, light, crest * (0.25f + 0.35f * h));
  });
}

std::vector<uint8_t> brewSheet(const SheetLook& look) {
  const std::vector<Wave> swirl = waves(look.seed, 7, 2, 0.8f);
  float swirlSum = 0;
  for (const Wave& w : swirl) swirlSum += w.amplitude;
  struct Bubble {
    float u, v, radius,
        born;  // centre, full radius (share of a frame), when it starts (loop share)
  };
  std::vector<Bubble> bubbles;
  for (uint32_t i = 0; i < 14; ++i)
    bubbles.push_back({draw(look.seed + 3, 4 * i), draw(look.seed + 3, 4 * i + 1),
                       0.05f + 0.07f * draw(look.seed + 3, 4 * i + 2),
                       draw(look.seed + 3, 4 * i + 3)});
  const glm::vec3 dark(0.10f, 0.32f, 0.06f), bright(0.35f, 0.75f, 0.15f), glint(0.80f, 1.0f, 0.55f);
  return paintSheet(look, [&](float u, float v, float t) {
    float h = 0;
    for (const Wave& w : swirl) h += wave(w, u, v, t);
    h = 0.5f + 0.5f * h / swirlSum;
    glm::vec3 c = glm::mix(dark, bright, glm::smoothstep(0.1f, 0.95f, h));
    for (const Bubble& b : bubbles) {
      // Each bubble swells over half the loop and bursts; it repeats with the loop.
      const float age = std::fmod(t - b.born + 1.0f, 1.0f) * 2.0f;
      if (age >= 1.0f) continue;
      // The nearest copy of the centre across the tile's edges.
      const float su = wrap(u - b.u), sv = wrap(v - b.v);
      const float r = b.radius * std::sqrt(age);
      if (r < 1e-3f) continue;
      const float d = std::hypot(su, sv) / r;
      if (d >= 1.0f) continue;
      // A dome: a dark rim, a glint near its top left, fading as it grows old.
      c = glm::mix(bright * 1.1f, dark, 0.8f * glm::smoothstep(0.6f, 1.0f, d));
      const float spot = std::hypot(su + 0.35f * r, sv + 0.35f * r) / r;
      c = glm::mix(c, glint, (1.0f - glm::smoothstep(0.1f, 0.3f, spot)) * (1.0f - 0.5f * age));
    }
    return c;
  });
}

}  // namespace texgen
