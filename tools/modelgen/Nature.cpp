#include "Nature.h"

#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <span>
#include <utility>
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
const glm::vec4 kGrass{0.31f, 0.52f, 0.2f, 1.0f};
const glm::vec4 kDryGrass{0.47f, 0.56f, 0.26f, 1.0f};

// A rough lump sitting on its base (left open: nobody looks from below): a boulder, a nugget.
void lump(MeshBuilder& m, glm::vec3 at, float r, glm::vec4 color, uint32_t seed, int segments = 5) {
  m.lathe(placeAt(at, {0, 37.0f * seed, 0}), {{r, -0.1f * r}, {0.8f * r, 0.6f * r}, {0, r}},
          segments, varied(color, 0.1f, seed), 0.15f, seed);
}

// A model of one node, its meshes made in full (far false) and lighter (far true).
ModelSpec twoMeshes(const char* name, const std::function<void(MeshBuilder&, bool far)>& make) {
  MeshBuilder full, distant;
  make(full, false);
  make(distant, true);
  ModelSpec s;
  NodeSpec node{name, -1, glm::vec3(0.0f), {}, glm::vec3(1.0f), s.addMesh(std::move(full))};
  node.distantMesh = s.addMesh(std::move(distant));
  s.addNode(std::move(node));
  return s;
}

}  // namespace

ModelSpec pine() {
  return twoMeshes("Pine", [](MeshBuilder& m, bool far) {
    const int n = far ? 5 : 8;
    m.lathe(placeAt({0, 0, 0}), {{0.34f, -0.5f}, {0.3f, 0.1f}, {0.2f, 1.6f}, {0, 1.6f}}, n,
            varied(kBark, 0.08f, 1));
    if (!far)
      for (int k = 0; k < 3; ++k)  // roots over the ground
        m.beam({0, 0.35f, 0},
               {0.7f * std::cos(2.1f * k + 0.4f), -0.1f, 0.7f * std::sin(2.1f * k + 0.4f)},
               {0.16f, 0.12f}, kBark);
    // Each tier has a shallow underside, so its rim reads as a drooping branch
    // line; the lower tiers are darker, in the shade of the upper ones.
    struct Tier {
      float base, radius, height, light;
    };
    const Tier near[] = {{0.9f, 2.1f, 2.4f, 0.85f},
                         {2.0f, 1.75f, 2.2f, 1.0f},
                         {3.1f, 1.35f, 2.0f, 1.12f},
                         {4.1f, 0.9f, 1.9f, 1.25f}};
    const Tier distant[] = {{0.9f, 2.1f, 3.0f, 0.9f}, {2.6f, 1.5f, 2.9f, 1.15f}};
    uint32_t seed = 2;
    for (const Tier& t : far ? std::span<const Tier>(distant) : std::span<const Tier>(near)) {
      m.lathe(placeAt({0, 0, 0}, {0, 22.5f * seed, 0}),
              {{0, t.base + 0.35f}, {t.radius, t.base}, {0, t.base + t.height}}, n,
              varied(tone(kNeedles, t.light), 0.07f, seed), 0.08f, seed);
      ++seed;
    }
  });
}

ModelSpec mine() {
  return twoMeshes("Mine", [](MeshBuilder& m, bool far) {
    m.lathe(placeAt({0, 0, 0}),
            {{3.9f, -0.6f},
             {3.85f, 0.2f},
             {3.5f, 1.1f},
             {2.8f, 1.9f},
             {1.7f, 2.5f},
             {0.6f, 2.8f},
             {0, 2.85f}},
            far ? 8 : 14, varied(kRock, 0.12f, 1), 0.1f, 1);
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

    // Gold showing through the rock on the far flank and the crown too, so that
    // the mine reads as one from every side the camera sees it.
    const glm::vec4 veins[] = {{-0.9f, 1.75f, -2.55f, 0.42f}, {1.3f, 1.2f, -3.05f, 0.38f},
                               {0.1f, 2.45f, -1.35f, 0.36f},  {-2.6f, 0.9f, -2.6f, 0.34f},
                               {2.7f, 0.7f, -2.5f, 0.3f},     {-0.2f, 0.4f, -3.75f, 0.32f},
                               {0.9f, 2.6f, 0.3f, 0.3f}};
    for (const glm::vec4& v : veins) {
      if (far && v.w < 0.34f) continue;
      lump(m, glm::vec3(v) - glm::vec3(0, 0.3f, 0), v.w * 1.7f, kGold, seed++);
    }
  });
}

ModelSpec hill() {
  return twoMeshes("Hill", [](MeshBuilder& m, bool far) {
    // The foot flares out flat, so that the mound meets the ground without a
    // step and a unit walking round it never seems to wade into its slope.
    const std::vector<glm::vec2> profile = {{10.0f, -0.4f}, {9.8f, 0.05f}, {8.9f, 0.5f},
                                            {7.6f, 1.35f},  {6.0f, 2.45f}, {4.3f, 3.45f},
                                            {2.5f, 4.3f},   {1.0f, 4.8f},  {0, 4.95f}};
    const int bands = static_cast<int>(profile.size()) - 1;
    // Grass from the foot up, drier toward the crown, bare rock on some faces near the top.
    auto paint = [bands](int segment, int band) {
      const float up = static_cast<float>(band) / static_cast<float>(bands - 1);
      glm::vec4 c = glm::mix(kGrass, kDryGrass, up * 0.7f);
      if (band >= bands - 3 && noise(21, segment, band) > 0.25f) c = tone(kRock, 1.05f);
      return vary(c, 0.07f, 20, segment, band);
    };
    m.lathe(placeAt({0, 0, 0}), profile, far ? 9 : 16, paint, 0.07f, 5);
    // Crags on the flanks and the crown break the dome's outline.
    const glm::vec4 crags[] = {{2.6f, 2.9f, -3.0f, 1.9f}, {-4.2f, 1.7f, 3.2f, 1.6f},
                               {0.6f, 4.0f, 0.8f, 1.5f},  {-2.0f, 3.3f, -2.2f, 1.3f},
                               {5.2f, 1.4f, 3.4f, 1.2f},  {-6.3f, 0.8f, -3.1f, 1.1f}};
    uint32_t seed = 30;
    for (const glm::vec4& c : crags) {
      if (far && c.w < 1.3f) continue;
      lump(m, glm::vec3(c) - glm::vec3(0, 0.5f, 0), c.w,
           tone(kRock, 0.9f + 0.05f * static_cast<float>(seed % 4)), seed, 6);
      ++seed;
    }
    if (far) return;
    // Boulders fallen to the foot.
    const glm::vec4 boulders[] = {{8.6f, 0, -2.0f, 0.7f},
                                  {-7.9f, 0, 4.4f, 0.6f},
                                  {3.1f, 0, 8.7f, 0.5f},
                                  {-2.4f, 0, -9.0f, 0.65f}};
    for (const glm::vec4& b : boulders) lump(m, glm::vec3(b), b.w, kRock, seed++);
  });
}

}  // namespace modelgen
