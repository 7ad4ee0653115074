// The buildings that unlock stronger kinds: the sawmill, the forge and the
// cauldron.
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "BuildingKit.h"
#include "TeamBuildings.h"
#include "Tint.h"

namespace modelgen {

using namespace kit;

namespace {

constexpr float kPi = 3.14159265f;

// A log lying along z, `length` long, centred on `at`.
void log(MeshBuilder& m, glm::vec3 at, float radius, float length, bool far, glm::vec4 c) {
  m.cylinder(placeAt(at - glm::vec3(0, 0, length * 0.5f), {90, 0, 0}), radius, length, far ? 5 : 8,
             c);
}

// A rough round head of `r` on its base, for skulls and bubbles.
void knob(MeshBuilder& m, glm::vec3 at, float r, glm::vec4 c, int segments) {
  m.lathe(placeAt(at), {{0, 0}, {r, 0.3f * r}, {0.9f * r, 1.2f * r}, {0, 1.6f * r}}, segments, c);
}

// A bone lying on the ground from a to b, knobbed at both ends.
void bone(MeshBuilder& m, glm::vec3 a, glm::vec3 b, bool far) {
  m.beam(a, b, {0.12f, 0.12f}, kBone);
  if (far) return;
  for (glm::vec3 e : {a, b}) m.box(placeAt(e), {0.24f, 0.2f, 0.24f}, tone(kBone, 0.95f));
}

}  // namespace

ModelSpec sawMill(const OrcColours& team) {
  return twoMeshes("SawHill", [&](MeshBuilder& m, bool far) {
    // The shed on the -x half: plank walls, a shingle roof along x.
    const glm::vec3 shed(-1.6f, 0, -0.6f);
    m.box(placeAt(shed + glm::vec3(0, 0.9f, 0)), {4.2f, 2.8f, 4.2f}, kWood);
    m.block(placeAt(shed + glm::vec3(0, 3.1f, 0)), {4.8f, 1.7f, 4.9f}, {4.8f, 0.2f}, kShingle);
    if (!far)
      for (float x : {-1.6f, 0.0f, 1.6f})  // battens over the shingles
        m.block(placeAt(shed + glm::vec3(x, 3.12f, 0)), {0.2f, 1.7f, 4.95f}, {0.2f, 0.25f},
                kDarkWood);
    m.box(placeAt(shed + glm::vec3(0, 2.45f, 2.43f)), {4.8f, 0.35f, 0.06f}, team.tunic);
    m.box(placeAt(shed + glm::vec3(1.2f, 0.85f, 2.12f)), {1.2f, 1.8f, 0.06f}, kOpening);
    banner(m, shed + glm::vec3(2.1f, 2.2f, 1.6f), 3.6f, {1.4f, 1.0f}, team.tunic, team.accent);
    banner(m, shed + glm::vec3(-2.1f, 2.2f, -1.8f), 3.0f, {1.2f, 0.9f}, team.tunic, team.accent,
           -1);

    // The water wheel turning against the front wall, over its race.
    const glm::vec3 hub(-2.9f, 1.55f, 1.75f);
    m.box(placeAt({-2.9f, 0.02f, 1.75f}), {3.6f, 0.12f, 1.0f}, kWater);
    const int spokes = far ? 6 : 10;
    m.cylinder(placeAt(hub - glm::vec3(0, 0, 0.35f), {90, 0, 0}), 0.3f, 0.7f, 8, kDarkWood);
    for (int k = 0; k < spokes; ++k) {
      const float a = 2 * kPi * k / spokes;
      const glm::vec3 out(std::cos(a) * 1.45f, std::sin(a) * 1.45f, 0);
      m.beam(hub, hub + out, {0.12f, 0.12f}, kDarkWood);
      m.box(placeAt(hub + out, {0, 0, a * 180.0f / kPi}), {0.6f, 0.12f, 0.55f},
            vary(kWood, 0.1f, 8, k));
      const float b = 2 * kPi * (k + 1) / spokes;  // the rim, to the next spoke
      const glm::vec3 next(std::cos(b) * 1.45f, std::sin(b) * 1.45f, 0);
      m.beam(hub + out, hub + next, {0.2f, 0.3f}, kDarkWood);
    }

    // The saw bench before the +x half: a big bright blade, facing the
    // front, biting into a log laid along the bench.
    const glm::vec3 bench(2.2f, 0, 1.3f);
    m.box(placeAt(bench + glm::vec3(0, 0.4f, 0)), {3.4f, 0.8f, 1.0f}, kDarkWood);
    m.cylinder(placeAt(bench + glm::vec3(-1.8f, 1.15f, 0), {0, 0, -90}), 0.35f, 3.2f, far ? 5 : 8,
               kWood);
    const glm::vec3 blade = bench + glm::vec3(0.3f, 1.75f, 0);
    m.cylinder(placeAt(blade - glm::vec3(0, 0, 0.05f), {90, 0, 0}), 1.5f, 0.1f, far ? 10 : 20,
               kSteel);
    if (!far)
      for (int k = 0; k < 16; ++k) {
        const float a = 2 * kPi * k / 16;
        const glm::vec3 dir(std::cos(a), std::sin(a), 0);
        m.spike(placeAt(blade + dir * 1.47f, {0, 0, a * 180.0f / kPi - 90.0f}), 0.1f, 0.22f, 3,
                kSteel);
      }
    m.cylinder(placeAt(blade - glm::vec3(0, 0, 0.12f), {90, 0, 0}), 0.25f, 0.24f, 6, kIron);

    // The log pile by the front corner, three, two, one.
    int k = 0;
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 3 - row; ++i)
        log(m, {3.3f + (i - (2 - row) * 0.5f) * 0.6f, 0.3f + row * 0.52f, -1.2f}, 0.3f, 2.6f, far,
            vary(kWood, 0.12f, 9, k++));
    if (!far) {
      // Planks sawn, stacked before the shed.
      for (int p = 0; p < 4; ++p)
        m.box(placeAt({-1.2f, 0.08f + 0.12f * p, 2.6f}), {2.6f, 0.1f, 0.5f},
              vary(kStraw, 0.08f, 10, p));
    }
  });
}

ModelSpec forge(const OrcColours& team) {
  return twoMeshes("Forge", [&](MeshBuilder& m, bool far) {
    // The smithy: rough stone walls, a slate roof along x.
    const glm::vec3 house(-0.7f, 0, -1.0f);
    m.block(placeAt(house + glm::vec3(0, 1.05f, 0)), {4.8f, 2.9f, 3.8f}, {4.5f, 3.5f}, kSandstone);
    m.block(placeAt(house + glm::vec3(0, 2.95f, 0)), {5.2f, 1.0f, 4.3f}, {5.2f, 0.25f}, kSlate);
    for (int row = 0; row < 3; ++row)  // courses of darker stone across the front
      m.box(placeAt(house + glm::vec3(0, 0.15f + 0.8f * row, 1.9f)), {4.6f, 0.14f, 0.08f},
            tone(kStone, 0.8f));
    if (!far)
      for (int i = 0; i < 6; ++i)  // odd stones standing out of the wall
        m.box(placeAt(house + glm::vec3(-2.0f + 0.8f * i, 0.3f + 0.5f * (i % 3), 1.93f)),
              {0.5f, 0.3f, 0.1f}, vary(kStone, 0.12f, 2, i));
    m.box(placeAt(house + glm::vec3(-1.2f, 0.9f, 1.92f)), {1.2f, 1.6f, 0.1f}, kOpening);
    // The furnace mouth glowing in the front wall.
    m.box(placeAt(house + glm::vec3(0.9f, 1.0f, 1.9f)), {1.3f, 1.0f, 0.12f}, kEmber);
    m.box(placeAt(house + glm::vec3(0.9f, 1.0f, 1.96f)), {0.7f, 0.5f, 0.1f}, kFlame);

    // The chimney at the back corner, glowing at its mouth.
    const glm::vec3 chimney(-2.5f, 0, -2.2f);
    m.block(placeAt(chimney + glm::vec3(0, 3.0f, 0)), {1.5f, 7.0f, 1.5f}, {1.0f, 1.0f},
            tone(kSandstone, 0.9f));
    m.box(placeAt(chimney + glm::vec3(0, 6.6f, 0)), {1.25f, 0.3f, 1.25f}, kSlate);
    m.box(placeAt(chimney + glm::vec3(0, 6.78f, 0)), {0.8f, 0.08f, 0.8f}, kEmber);

    // The hearth under the front, a bed of coals.
    const glm::vec3 hearth(0.9f, 0, 1.4f);
    m.box(placeAt(hearth + glm::vec3(0, 0.45f, 0)), {1.5f, 0.9f, 1.1f}, tone(kStone, 0.85f));
    m.box(placeAt(hearth + glm::vec3(0, 0.93f, 0)), {1.2f, 0.08f, 0.8f}, kEmber);
    if (!far) m.cone(placeAt(hearth + glm::vec3(0, 0.95f, 0)), 0.4f, 0.6f, 5, kFlame);

    // The team's awning over the hearth, on two posts, and a band along the eaves.
    for (float x : {-0.5f, 2.3f})
      m.beam({x, -0.3f, 2.3f}, {x, 2.0f, 2.3f}, {0.16f, 0.16f}, kDarkWood);
    m.box(placeAt({0.9f, 2.2f, 1.6f}, {-18, 0, 0}), {3.0f, 0.1f, 1.6f}, team.tunic);
    m.box(placeAt({0.9f, 1.95f, 2.38f}), {3.0f, 0.26f, 0.08f}, team.accent);
    m.box(placeAt(house + glm::vec3(0, 2.4f, 1.95f)), {4.7f, 0.3f, 0.08f}, team.tunic);
    banner(m, {3.2f, 0, -2.6f}, 5.0f, {1.2f, 1.6f}, team.tunic, team.accent, -1);

    // The anvil on its stump, and a quenching barrel.
    const glm::vec3 anvil(2.4f, 0, 2.5f);
    m.cylinder(placeAt(anvil), 0.55f, 0.6f, far ? 5 : 8, kWood);
    m.block(placeAt(anvil + glm::vec3(0, 0.78f, 0)), {0.7f, 0.36f, 0.5f}, {0.4f, 0.3f}, kIron);
    m.box(placeAt(anvil + glm::vec3(0, 1.08f, 0)), {1.4f, 0.3f, 0.55f}, kAnvil);
    m.spike(placeAt(anvil + glm::vec3(0.7f, 1.08f, 0), {0, 0, -90}), 0.15f, 0.6f, 4, kAnvil);
    if (!far) {
      m.cylinder(placeAt({-2.3f, 0, 1.8f}), 0.45f, 0.9f, 8, kWood);
      m.ring(placeAt({-2.3f, 0.88f, 1.8f}), 0, 0.4f, 8, kWater);
      m.beam({2.1f, 1.25f, 2.5f}, {1.5f, 1.3f, 2.9f}, {0.08f, 0.08f}, kDarkWood);  // a hammer
      m.box(placeAt({2.1f, 1.3f, 2.5f}), {0.3f, 0.2f, 0.2f}, kIron);
    }
  });
}

ModelSpec chaudron(const OrcColours& team) {
  return twoMeshes("Chaudron", [&](MeshBuilder& m, bool far) {
    const int n = far ? 8 : 16;
    // A ring of stones round the fire.
    const int stones = far ? 7 : 11;
    for (int k = 0; k < stones; ++k) {
      const float a = 2 * kPi * (k + 0.3f) / stones;
      m.block(placeAt({2.5f * std::cos(a), 0.3f, 2.5f * std::sin(a)}, {0, -a * 57.3f, 0}),
              {0.9f, 1.0f, 0.7f}, {0.55f, 0.45f}, vary(kStone, 0.15f, 1, k));
    }
    // The fire: crossed logs and flames licking up the pot.
    for (int k = 0; k < 3; ++k) {
      const float a = kPi * k / 3;
      const glm::vec3 d(std::cos(a) * 1.2f, 0, std::sin(a) * 1.2f);
      m.beam(-d + glm::vec3(0, 0.15f, 0), d + glm::vec3(0, 0.15f, 0), {0.25f, 0.25f},
             tone(kDarkWood, 0.7f));
    }
    const int flames = far ? 4 : 7;
    for (int k = 0; k < flames; ++k) {
      const float a = 2 * kPi * k / flames;
      m.cone(placeAt({1.35f * std::cos(a), 0.1f, 1.35f * std::sin(a)}), 0.4f, 1.1f, 4,
             k % 2 ? kEmber : kFlame);
    }
    // The cauldron, black iron, brimming with the green brew.
    m.lathe(glm::scale(placeAt({0, 0.35f, 0}), glm::vec3(1.2f)),
            {{0, 0},
             {1.3f, 0.15f},
             {1.85f, 0.8f},
             {1.8f, 1.6f},
             {1.55f, 1.9f},
             {1.72f, 2.0f},
             {1.5f, 2.05f},
             {0, 1.95f}},
            n, [](int segment, int band) {
              return band == 6 ? vary(kBrew, 0.1f, 2, segment) : vary(kIron, 0.06f, 3, segment);
            });
    for (int k = 0; k < 3; ++k) {
      const float a = 2 * kPi * k / 3 + 0.5f;
      const glm::vec3 dir(std::cos(a), 0, std::sin(a));
      m.beam(dir * 1.5f + glm::vec3(0, 1.0f, 0), dir * 2.0f + glm::vec3(0, -0.3f, 0), {0.2f, 0.2f},
             kIron);
    }
    if (!far) {
      knob(m, {0.5f, 2.62f, 0.3f}, 0.3f, tone(kBrew, 1.2f), 6);  // bubbles
      knob(m, {-0.6f, 2.62f, -0.4f}, 0.22f, tone(kBrew, 1.2f), 6);
      m.beam({-0.3f, 2.4f, 0.2f}, {-1.2f, 3.9f, 1.3f}, {0.12f, 0.12f}, kDarkWood);  // the ladle
    }

    // A tripod of poles over the pot, the team's cloth hung at its head.
    const glm::vec3 head(0, 5.4f, 0);
    for (int k = 0; k < 3; ++k) {
      const float a = 2 * kPi * k / 3 + 1.2f;
      m.beam({2.7f * std::cos(a), -0.3f, 2.7f * std::sin(a)}, head, {0.18f, 0.18f}, kDarkWood);
    }
    m.box(placeAt(head + glm::vec3(0, -0.8f, 0)), {1.6f, 1.3f, 0.08f}, team.tunic);
    m.box(placeAt(head + glm::vec3(0, -0.8f, 0)), {0.08f, 1.3f, 1.6f}, tone(team.tunic, 0.85f));
    m.box(placeAt(head + glm::vec3(0, -1.5f, 0)), {1.7f, 0.14f, 1.7f}, team.accent);
    banner(m, {-2.7f, 0, -2.5f}, 4.0f, {1.1f, 1.3f}, team.tunic, team.accent);
    banner(m, {2.7f, 0, -2.5f}, 4.0f, {1.1f, 1.3f}, team.tunic, team.accent, -1);

    // Bones and skulls about the stones.
    bone(m, {2.6f, 0.1f, 1.9f}, {3.3f, 0.1f, 1.2f}, far);
    bone(m, {-3.2f, 0.1f, 0.9f}, {-2.8f, 0.1f, 1.9f}, far);
    bone(m, {-0.4f, 0.1f, 3.0f}, {0.5f, 0.1f, 3.3f}, far);
    bone(m, {1.2f, 0.1f, -3.1f}, {0.3f, 0.1f, -3.3f}, far);
    for (glm::vec3 at : {glm::vec3(2.7f, 0.55f, 0.0f), glm::vec3(-2.5f, 0.55f, -0.9f),
                         glm::vec3(-1.0f, 0.55f, 2.4f)}) {
      knob(m, at, 0.3f, kBone, far ? 5 : 7);
      if (!far)
        for (float s : {-0.1f, 0.1f})
          m.box(placeAt(at + glm::vec3(s, 0.25f, 0.26f)), {0.1f, 0.1f, 0.05f}, kOpening);
    }
    if (!far) {
      bone(m, {1.8f, 0.1f, 2.8f}, {2.2f, 0.1f, 2.5f}, far);
      bone(m, {-1.9f, 0.1f, -2.9f}, {-2.4f, 0.1f, -2.2f}, far);
    }
  });
}

}  // namespace modelgen
