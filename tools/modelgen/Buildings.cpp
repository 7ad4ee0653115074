#include "Buildings.h"

#include <vector>

#include <glm/common.hpp>

#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kWood{0.52f, 0.35f, 0.18f, 1.0f};
const glm::vec4 kDarkWood{0.36f, 0.23f, 0.12f, 1.0f};
const glm::vec4 kStraw{0.84f, 0.69f, 0.36f, 1.0f};
const glm::vec4 kStone{0.52f, 0.50f, 0.47f, 1.0f};
const glm::vec4 kOpening{0.07f, 0.05f, 0.04f, 1.0f};
const glm::vec4 kBone{0.92f, 0.88f, 0.74f, 1.0f};
const glm::vec4 kHide{0.62f, 0.46f, 0.30f, 1.0f};

}  // namespace

ModelSpec hut() {
  MeshBuilder m;
  // Half a segment's turn puts a flat wall face, not an edge, where the door goes.
  const glm::mat4 round = placeAt({0, 0, 0}, {0, 11.25f, 0});
  m.lathe(round, {{2.65f, -0.6f}, {2.65f, 0.1f}, {2.5f, 0.28f}, {0, 0.28f}}, 16,
          varied(kStone, 0.12f, 1), 0.02f, 1);
  m.lathe(round, {{2.4f, 0.2f}, {2.4f, 2.15f}}, 16, [](int segment, int) {
    return vary(segment % 2 ? kWood : tone(kDarkWood, 1.2f), 0.06f, 2, segment, 0);
  });
  // Three layers of thatch, each overhanging the one below; the lowest has an eave.
  m.lathe(round, {{2.3f, 2.0f}, {3.15f, 1.85f}, {0, 4.5f}}, 16, varied(kStraw, 0.07f, 3));
  m.lathe(round, {{1.9f, 2.9f}, {2.35f, 2.8f}, {0, 4.5f}}, 16,
          varied(tone(kStraw, 0.9f), 0.07f, 4));
  m.lathe(round, {{1.2f, 3.65f}, {1.5f, 3.55f}, {0, 4.65f}}, 16, varied(kStraw, 0.07f, 5));
  m.cylinder(placeAt({0, 4.3f, 0}), 0.06f, 0.75f, 6, kDarkWood);

  // The door on the +z face, 2.354 out (the 16-gon's inner radius).
  const float face = 2.354f;
  m.box(placeAt({0, 0.95f, face}), {0.86f, 1.5f, 0.06f}, kOpening);
  for (float side : {-1.0f, 1.0f}) {
    m.box(placeAt({side * 0.5f, 0.98f, face + 0.03f}), {0.14f, 1.65f, 0.14f}, kDarkWood);
    m.spike(placeAt({side * 0.38f, 1.9f, face + 0.08f}, {0, 0, side * -35.0f}), 0.06f, 0.36f, 6,
            kBone);  // horns over the door
  }
  m.box(placeAt({0, 1.78f, face + 0.04f}), {1.2f, 0.16f, 0.16f}, kDarkWood);
  m.cylinder(placeAt({0.52f, 1.62f, face + 0.08f}, {0, 0, 90}), 0.07f, 1.04f, 6,
             kHide);                                                    // the door hide, rolled up
  m.box(placeAt({0, 0.1f, face + 0.35f}), {1.1f, 0.2f, 0.5f}, kStone);  // door step

  // Firewood under the eave.
  const glm::vec3 logs[] = {{-2.72f, 0.12f, 0.5f}, {-2.72f, 0.12f, 0.76f}, {-2.72f, 0.34f, 0.63f}};
  for (int k = 0; k < 3; ++k)
    m.cylinder(placeAt(logs[k] - glm::vec3(0, 0, 0.45f), {90, 0, 0}), 0.12f, 0.9f, 6,
               vary(kWood, 0.1f, 6, k, 0));
  return ModelSpec::single("Hute", std::move(m));
}

ModelSpec tower() {
  MeshBuilder m;
  // A leg's centre at height y: the legs lean in toward the top.
  auto leg = [](float sx, float sz, float y) {
    const float r = 1.7f - 0.3f * (y + 0.5f) / 6.05f;
    return glm::vec3(sx * r, y, sz * r);
  };
  const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // around the sides
  for (int k = 0; k < 4; ++k) {
    const glm::vec2 c = corners[k];
    m.beam(leg(c.x, c.y, -0.5f), leg(c.x, c.y, 5.55f), {0.3f, 0.3f}, vary(kWood, 0.08f, 1, k, 0));
  }
  for (int k = 0; k < 4; ++k) {
    const glm::vec2 a = corners[k], b = corners[(k + 1) % 4];
    const glm::vec2 brace(0.16f, 0.12f);
    m.beam(leg(a.x, a.y, 2.9f), leg(b.x, b.y, 2.9f), brace, kDarkWood);
    m.beam(leg(a.x, a.y, 0.3f), leg(b.x, b.y, 2.9f), brace, kDarkWood);
    m.beam(leg(b.x, b.y, 2.9f), leg(a.x, a.y, 5.3f), brace, kDarkWood);
  }

  // Platform planks, then the railing with a low board wall.
  for (int i = 0; i < 6; ++i)
    m.box(placeAt({-1.625f + 0.65f * i, 5.65f, 0}), {0.63f, 0.22f, 3.9f},
          vary(kWood, 0.1f, 2, i, 0));
  const float top = 5.76f, edge = 1.75f;
  for (int k = 0; k < 4; ++k) {
    const glm::vec2 a = corners[k] * edge, b = corners[(k + 1) % 4] * edge;
    m.beam({a.x, top, a.y}, {a.x, 6.9f, a.y}, {0.2f, 0.2f}, kDarkWood);
    m.beam({a.x, 6.55f, a.y}, {b.x, 6.55f, b.y}, {0.12f, 0.12f}, kDarkWood);
    const glm::vec3 mid((a.x + b.x) * 0.5f, top + 0.3f, (a.y + b.y) * 0.5f);
    const bool alongX = a.y == b.y;
    m.box(placeAt(mid), alongX ? glm::vec3(3.4f, 0.6f, 0.08f) : glm::vec3(0.08f, 0.6f, 3.4f),
          vary(kWood, 0.1f, 3, k, 0));
  }
  // Square thatched roof: a four-sided cone turned to line up with the platform.
  m.lathe(placeAt({0, 6.85f, 0}, {0, 45, 0}), {{0, 0}, {2.85f, 0}, {0, 1.15f}}, 4,
          varied(kStraw, 0.06f, 4));

  // Ladder up the +z side.
  const glm::vec3 foot(0, -0.3f, 2.3f), head(0, 5.8f, 1.98f);
  for (float side : {-0.32f, 0.32f})
    m.beam(foot + glm::vec3(side, 0, 0), head + glm::vec3(side, 0, 0), {0.1f, 0.1f}, kDarkWood);
  for (int i = 1; i < 14; ++i) {
    const glm::vec3 p = glm::mix(foot, head, i / 14.0f);
    m.beam(p - glm::vec3(0.32f, 0, 0), p + glm::vec3(0.32f, 0, 0), {0.07f, 0.07f}, kWood);
  }
  return ModelSpec::single("Tower", std::move(m));
}

}  // namespace modelgen
