// The wooden buildings of the camp: the headquarters, the hut and the tower.
#include <cmath>

#include <glm/common.hpp>

#include "BuildingKit.h"
#include "TeamBuildings.h"
#include "Tint.h"

namespace modelgen {

using namespace kit;

namespace {

// One side of the palisade from a to b (on the ground), pointed logs side by
// side; far away fewer, thicker logs stand for them.
void palisade(MeshBuilder& m, glm::vec3 a, glm::vec3 b, float height, bool far, uint32_t seed) {
  const float length = glm::distance(a, b);
  const int logs = static_cast<int>(length / (far ? 1.4f : 0.55f));
  for (int i = 0; i < logs; ++i) {
    const glm::vec3 p = glm::mix(a, b, (i + 0.5f) / logs);
    const float h = height * (1.0f + 0.08f * noise(seed, i));
    const glm::vec4 c = vary(i % 2 ? kWood : tone(kWood, 0.85f), 0.07f, seed, i);
    const float w = far ? 1.4f : 0.5f;
    m.box(placeAt(p + glm::vec3(0, h * 0.5f - 0.5f, 0)), {w, h + 1.0f, w}, c);
    m.spike(placeAt(p + glm::vec3(0, h, 0), {0, 45, 0}), w * 0.72f, far ? 0.7f : 0.55f, 4, c);
  }
}

}  // namespace

ModelSpec headquarters(const OrcColours& team) {
  return twoMeshes("QG", [&](MeshBuilder& m, bool far) {
    const float r = 4.9f, wall = 2.4f, gate = 1.5f;  // half the side; gate half width
    // Palisade round the yard, the gate on +z between two taller posts.
    palisade(m, {-r, 0, -r}, {r, 0, -r}, wall, far, 1);
    palisade(m, {r, 0, -r}, {r, 0, r}, wall, far, 2);
    palisade(m, {-r, 0, r}, {-r, 0, -r}, wall, far, 3);
    palisade(m, {-r, 0, r}, {-gate, 0, r}, wall, far, 4);
    palisade(m, {gate, 0, r}, {r, 0, r}, wall, far, 5);
    for (float s : {-1.0f, 1.0f})
      m.box(placeAt({s * gate, 1.6f, r}), {0.6f, 4.2f, 0.6f}, kDarkWood);
    m.box(placeAt({0, 3.5f, r}), {2 * gate + 0.8f, 0.4f, 0.5f}, kDarkWood);
    m.box(placeAt({0, 2.6f, r + 0.3f}), {2.0f, 1.4f, 0.06f}, team.tunic);  // banner over the gate
    m.box(placeAt({0, 1.85f, r + 0.32f}), {2.0f, 0.14f, 0.08f}, team.accent);
    if (!far) {
      m.spike(placeAt({-0.45f, 3.7f, r + 0.2f}, {0, 0, 30}), 0.12f, 0.7f, 5, kBone);
      m.spike(placeAt({0.45f, 3.7f, r + 0.2f}, {0, 0, -30}), 0.12f, 0.7f, 5, kBone);
    }

    // The great hall: log walls, a steep roof of the team's hides along z,
    // a ridge beam with horns at both ends.
    const glm::vec3 hall(0, 0, -1.0f);
    m.box(placeAt(hall + glm::vec3(0, 0.9f, 0)), {5.2f, 2.8f, 5.4f}, kDarkWood);
    m.block(placeAt(hall + glm::vec3(0, 3.55f, 0)), {6.2f, 2.5f, 6.2f}, {0.25f, 6.2f},
            tone(team.tunic, 0.95f));
    m.box(placeAt(hall + glm::vec3(0, 4.85f, 0)), {0.35f, 0.3f, 6.6f}, kDarkWood);
    if (!far) {
      // Stripes of the brighter shade across the roof, and the door under its gable.
      for (float z : {-2.0f, 0.0f, 2.0f})
        m.block(placeAt(hall + glm::vec3(0, 3.57f, z)), {6.26f, 2.5f, 0.35f}, {0.3f, 0.35f},
                team.accent);
      for (float z : {-3.3f, 3.3f})
        for (float s : {-1.0f, 1.0f})
          m.spike(placeAt(hall + glm::vec3(s * 0.15f, 4.95f, z), {0, 0, s * -40.0f}), 0.1f, 0.8f, 5,
                  kBone);
      m.box(placeAt(hall + glm::vec3(0, 0.8f, 2.72f)), {1.4f, 2.0f, 0.06f}, kOpening);
    }
    m.box(placeAt(hall + glm::vec3(0, 2.75f, 2.75f)), {4.6f, 0.6f, 0.1f}, team.accent);

    // Banners at the four corners, taller than anything in the yard.
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (glm::vec2 c : corners)
      banner(m, {c.x * (r - 0.2f), 0, c.y * (r - 0.2f)}, 6.2f, {1.3f, 1.9f}, team.tunic,
             team.accent, -c.x);
    if (!far) {
      // A fire pit and a woodpile in the yard.
      m.ring(placeAt({-3.0f, 0.05f, 2.6f}), 0.35f, 0.75f, 8, kStone);
      m.cone(placeAt({-3.0f, 0.02f, 2.6f}), 0.4f, 0.9f, 5, kEmber);
      for (int k = 0; k < 3; ++k)
        m.cylinder(placeAt({2.6f + 0.3f * k, 0.15f, 2.2f}, {90, 0, 0}), 0.14f, 1.4f, 6,
                   vary(kWood, 0.1f, 7, k));
    }
  });
}

ModelSpec teamHut(const OrcColours& team) {
  return twoMeshes("Hute", [&](MeshBuilder& m, bool far) {
    const int n = far ? 8 : 16;
    const glm::mat4 round = placeAt({0, 0, 0}, {0, 180.0f / n, 0});
    m.lathe(round, {{2.65f, -0.6f}, {2.65f, 0.1f}, {2.5f, 0.28f}, {0, 0.28f}}, n,
            varied(kStone, 0.12f, 1), 0.02f, 1);
    m.lathe(round, {{2.4f, 0.2f}, {2.4f, 2.15f}}, n, [](int segment, int) {
      return vary(segment % 2 ? kWood : tone(kDarkWood, 1.2f), 0.06f, 2, segment, 0);
    });
    // The thatch, the eave band in the team's colour.
    m.lathe(round, {{2.3f, 2.0f}, {3.15f, 1.85f}, {2.75f, 2.35f}, {0, 4.5f}}, n,
            [&](int segment, int band) {
              return band == 0   ? tone(team.tunic, 0.8f)
                     : band == 1 ? vary(team.tunic, 0.05f, 3, segment)
                                 : vary(kStraw, 0.07f, 3, segment);
            });
    if (!far) {
      m.lathe(round, {{1.9f, 2.9f}, {2.35f, 2.8f}, {0, 4.5f}}, n,
              varied(tone(kStraw, 0.9f), 0.07f, 4));
      m.lathe(round, {{1.2f, 3.65f}, {1.5f, 3.55f}, {0, 4.65f}}, n, varied(kStraw, 0.07f, 5));
    }
    // The smoke hole's post carries the team's pennant.
    banner(m, {0, 3.8f, 0}, 2.2f, {1.1f, 0.8f}, team.tunic, team.accent);

    const float face = 2.354f;  // the 16-gon's inner radius, where the door goes
    m.box(placeAt({0, 0.95f, face}), {0.86f, 1.5f, 0.06f}, kOpening);
    m.box(placeAt({0, 1.78f, face + 0.04f}), {1.2f, 0.16f, 0.16f}, kDarkWood);
    if (!far) {
      for (float side : {-1.0f, 1.0f}) {
        m.box(placeAt({side * 0.5f, 0.98f, face + 0.03f}), {0.14f, 1.65f, 0.14f}, kDarkWood);
        m.spike(placeAt({side * 0.38f, 1.9f, face + 0.08f}, {0, 0, side * -35.0f}), 0.06f, 0.36f, 6,
                kBone);
      }
      m.box(placeAt({0, 0.1f, face + 0.35f}), {1.1f, 0.2f, 0.5f}, kStone);
      for (int k = 0; k < 3; ++k)
        m.cylinder(placeAt({-2.72f, 0.12f + 0.22f * (k / 2), 0.05f + 0.26f * (k % 2)}, {90, 0, 0}),
                   0.12f, 0.9f, 6, vary(kWood, 0.1f, 6, k, 0));
    }
  });
}

ModelSpec teamTower(const OrcColours& team) {
  return twoMeshes("Tower", [&](MeshBuilder& m, bool far) {
    auto leg = [](float sx, float sz, float y) {
      const float r = 1.7f - 0.3f * (y + 0.5f) / 6.05f;
      return glm::vec3(sx * r, y, sz * r);
    };
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k = 0; k < 4; ++k) {
      const glm::vec2 c = corners[k];
      m.beam(leg(c.x, c.y, -0.5f), leg(c.x, c.y, 5.55f), {0.3f, 0.3f}, vary(kWood, 0.08f, 1, k, 0));
    }
    for (int k = 0; k < 4; ++k) {
      const glm::vec2 a = corners[k], b = corners[(k + 1) % 4];
      const glm::vec2 brace(0.16f, 0.12f);
      m.beam(leg(a.x, a.y, 2.9f), leg(b.x, b.y, 2.9f), brace, kDarkWood);
      m.beam(leg(a.x, a.y, 0.3f), leg(b.x, b.y, 2.9f), brace, kDarkWood);
      if (!far) m.beam(leg(b.x, b.y, 2.9f), leg(a.x, a.y, 5.3f), brace, kDarkWood);
    }
    // Platform, then the board wall painted in the team's colour.
    m.box(placeAt({0, 5.65f, 0}), {3.9f, 0.22f, 3.9f}, kWood);
    const float top = 5.76f, edge = 1.75f;
    for (int k = 0; k < 4; ++k) {
      const glm::vec2 a = corners[k] * edge, b = corners[(k + 1) % 4] * edge;
      m.beam({a.x, top, a.y}, {a.x, 6.9f, a.y}, {0.2f, 0.2f}, kDarkWood);
      const glm::vec3 mid((a.x + b.x) * 0.5f, top + 0.35f, (a.y + b.y) * 0.5f);
      const bool alongX = a.y == b.y;
      m.box(placeAt(mid), alongX ? glm::vec3(3.5f, 0.7f, 0.1f) : glm::vec3(0.1f, 0.7f, 3.5f),
            k % 2 ? team.tunic : tone(team.tunic, 0.85f));
    }
    // A square thatched roof with a team pennant flying over it.
    m.lathe(placeAt({0, 6.85f, 0}, {0, 45, 0}), {{0, 0}, {2.85f, 0}, {0, 1.5f}}, 4,
            varied(kStraw, 0.06f, 4));
    banner(m, {0, 8.2f, 0}, 1.9f, {1.4f, 0.9f}, team.tunic, team.accent);

    if (!far) {
      const glm::vec3 foot(0, -0.3f, 2.3f), head(0, 5.8f, 1.98f);
      for (float side : {-0.32f, 0.32f})
        m.beam(foot + glm::vec3(side, 0, 0), head + glm::vec3(side, 0, 0), {0.1f, 0.1f}, kDarkWood);
      for (int i = 1; i < 14; ++i) {
        const glm::vec3 p = glm::mix(foot, head, i / 14.0f);
        m.beam(p - glm::vec3(0.32f, 0, 0), p + glm::vec3(0.32f, 0, 0), {0.07f, 0.07f}, kWood);
      }
    }
  });
}

}  // namespace modelgen
