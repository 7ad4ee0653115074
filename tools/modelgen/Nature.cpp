#include "Nature.h"

#include <vector>

#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kBark{0.38f, 0.24f, 0.13f, 1.0f};
const glm::vec4 kNeedles{0.13f, 0.35f, 0.17f, 1.0f};
const glm::vec4 kRock{0.50f, 0.47f, 0.43f, 1.0f};
const glm::vec4 kGold{0.98f, 0.77f, 0.20f, 1.0f};
const glm::vec4 kWood{0.50f, 0.33f, 0.17f, 1.0f};
const glm::vec4 kDarkWood{0.34f, 0.22f, 0.11f, 1.0f};
const glm::vec4 kDark{0.05f, 0.04f, 0.04f, 1.0f};

// A rough lump sitting on its base (left open: nobody looks from below): a boulder, a nugget.
void lump(MeshBuilder& m, glm::vec3 at, float r, glm::vec4 color, uint32_t seed, int segments = 5) {
  m.lathe(placeAt(at, {0, 37.0f * seed, 0}), {{r, -0.1f * r}, {0.8f * r, 0.6f * r}, {0, r}},
          segments, varied(color, 0.1f, seed), 0.15f, seed);
}

}  // namespace

ModelSpec pine() {
  MeshBuilder m;
  m.lathe(placeAt({0, 0, 0}), {{0.26f, -0.5f}, {0.2f, 1.6f}, {0, 1.6f}}, 6,
          varied(kBark, 0.08f, 1));
  // Each tier has a shallow underside, so its rim reads as a drooping branch line.
  struct Tier {
    float base, radius, height, light;
  } tiers[] = {{1.0f, 2.0f, 2.8f, 1.0f}, {2.5f, 1.6f, 2.4f, 1.15f}, {3.8f, 1.1f, 2.2f, 1.3f}};
  uint32_t seed = 2;
  for (const Tier& t : tiers) {
    m.lathe(placeAt({0, 0, 0}, {0, 22.5f * seed, 0}),
            {{0, t.base + 0.35f}, {t.radius, t.base}, {0, t.base + t.height}}, 8,
            varied(tone(kNeedles, t.light), 0.07f, seed), 0.05f, seed);
    ++seed;
  }
  return ModelSpec::single("Pine", std::move(m));
}

ModelSpec mine() {
  MeshBuilder m;
  m.lathe(placeAt({0, 0, 0}),
          {{3.9f, -0.6f},
           {3.85f, 0.2f},
           {3.5f, 1.1f},
           {2.8f, 1.9f},
           {1.7f, 2.5f},
           {0.6f, 2.8f},
           {0, 2.85f}},
          14, varied(kRock, 0.12f, 1), 0.1f, 1);
  // Crags on the flanks and the top break the dome's outline.
  lump(m, {-2.2f, -0.3f, -1.6f}, 2.1f, tone(kRock, 0.9f), 2, 7);
  lump(m, {2.4f, -0.3f, -1.2f}, 1.8f, tone(kRock, 1.08f), 3, 7);
  lump(m, {0.5f, 1.9f, -0.7f}, 1.3f, tone(kRock, 0.95f), 4, 6);

  // The entrance: a dark hole lined with planks, standing out of the mound's front.
  m.box(placeAt({0, 0.8f, 3.55f}), {1.5f, 2.0f, 1.6f}, kDark);
  for (float side : {-1.0f, 1.0f}) {
    m.box(placeAt({side * 0.82f, 0.8f, 3.6f}), {0.14f, 2.0f, 1.7f}, kWood);
    m.box(placeAt({side * 0.82f, 0.85f, 4.45f}), {0.24f, 2.3f, 0.24f}, kDarkWood);
  }
  m.box(placeAt({0, 1.88f, 3.6f}), {1.9f, 0.16f, 1.8f}, kWood);
  m.box(placeAt({0, 2.05f, 4.45f}), {2.1f, 0.26f, 0.28f}, kDarkWood);

  // Gold: a pile beside the entrance and two veins in the rock.
  const glm::vec4 nuggets[] = {{1.7f, 0, 4.2f, 0.28f},    {2.1f, 0, 4.4f, 0.22f},
                               {1.9f, 0, 4.75f, 0.2f},    {2.35f, 0, 4.0f, 0.24f},
                               {1.95f, 0.2f, 4.3f, 0.2f}, {-1.6f, 1.3f, 3.0f, 0.3f},
                               {2.6f, 0.9f, 2.4f, 0.28f}};
  uint32_t seed = 10;
  for (const glm::vec4& n : nuggets) lump(m, glm::vec3(n), n.w, kGold, seed++);

  // A cart of ore on the other side, and a few boulders.
  const glm::vec3 cart(-2.2f, 0, 4.1f);
  m.block(placeAt(cart + glm::vec3(0, 0.5f, 0)), {0.8f, 0.45f, 0.55f}, {1.0f, 0.7f}, kWood);
  for (float sx : {-0.3f, 0.3f})
    for (float sz : {-0.44f, 0.36f})  // axles along z
      m.cylinder(placeAt(cart + glm::vec3(sx, 0.2f, sz), {90, 0, 0}), 0.2f, 0.08f, 8, kDarkWood);
  lump(m, cart + glm::vec3(0, 0.62f, 0), 0.36f, kGold, seed++);
  lump(m, {3.2f, 0, 2.7f}, 0.6f, kRock, seed++);
  lump(m, {-3.4f, 0, 2.4f}, 0.5f, kRock, seed++);
  lump(m, {-1.3f, 0, 4.6f}, 0.35f, kRock, seed++);
  return ModelSpec::single("Mine", std::move(m));
}

}  // namespace modelgen
