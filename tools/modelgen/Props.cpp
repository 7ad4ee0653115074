/*
 * Builds what the orcs hold or wear as pairs of meshes, near and far. Each public function hands
 * `both` one lambda that runs once per level, so the two meshes share their layout while `far`
 * lowers side counts and drops small parts. Lathe profiles are (radius, y) pairs: a point at
 * radius 0 closes an end, and a profile without one leaves it open. Positions are relative to the
 * point where the prop is gripped or fixed, so moving the geometry moves it in the hand or on the
 * back.
 */
#include "Props.h"

#include <cmath>
#include <functional>
#include <vector>

#include <glm/trigonometric.hpp>

#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kWood{0.50f, 0.33f, 0.17f, 1.0f};
const glm::vec4 kDarkWood{0.32f, 0.20f, 0.10f, 1.0f};
const glm::vec4 kBowWood{0.80f, 0.58f, 0.30f, 1.0f};  // pale, to stand out against the body
const glm::vec4 kGrip{0.30f, 0.19f, 0.10f, 1.0f};
const glm::vec4 kIron{0.55f, 0.56f, 0.60f, 1.0f};
const glm::vec4 kSteel{0.78f, 0.80f, 0.84f, 1.0f};  // sharpened edges catch the light
const glm::vec4 kBone{0.92f, 0.88f, 0.74f, 1.0f};
const glm::vec4 kGold{0.98f, 0.77f, 0.20f, 1.0f};
const glm::vec4 kSackCloth{0.86f, 0.66f, 0.26f, 1.0f};
const glm::vec4 kRope{0.70f, 0.58f, 0.36f, 1.0f};
const glm::vec4 kFeather{0.96f, 0.95f, 0.92f, 1.0f};
const glm::vec4 kFlame{1.0f, 0.55f, 0.10f, 1.0f};
const glm::vec4 kFlameCore{1.0f, 0.9f, 0.35f, 1.0f};
const glm::vec4 kOrb{0.55f, 0.95f, 1.0f, 1.0f};
const glm::vec4 kDanger{0.85f, 0.12f, 0.08f, 1.0f};
const glm::vec4 kPowder{0.12f, 0.10f, 0.09f, 1.0f};

// A prop made by one function at both levels of detail.
Prop both(const char* name, const std::function<void(MeshBuilder&, bool far)>& make) {
  Prop p{name, {}, {}};
  make(p.full, false);
  make(p.distant, true);
  return p;
}

// `from` is usually negative, so that the butt shows below the fist at y = 0. The profile begins
// and ends at radius 0, which caps both ends.
void handle(MeshBuilder& m, float from, float to, float radius, bool far,
            glm::vec4 colour = kGrip) {
  m.lathe(placeAt({0, 0, 0}), {{0, from}, {radius, from}, {radius, to}, {0, to}}, far ? 4 : 6,
          colour);
}

// A flame of spikes standing up from `at`.
void flame(MeshBuilder& m, glm::vec3 at, float size, bool far) {
  // The profile has no point at radius 0 below, so the flame is open underneath and needs
  // something at `at` to stand on.
  m.lathe(placeAt(at), {{0.5f * size, 0}, {0.7f * size, 0.5f * size}, {0, 1.8f * size}},
          far ? 4 : 6, kFlame);
  // The core spikes lean 25 degrees, so their tips end about 0.7 * size off the axis at 1.84 *
  // size up, outside the narrowing outer flame; that is how the yellow shows.
  if (!far)
    for (int k = 0; k < 3; ++k)
      m.spike(placeAt(at + glm::vec3(0, 0.3f * size, 0), {0, 120.0f * k, 25}), 0.3f * size,
              1.7f * size, 4, kFlameCore);
}

}  // namespace

Prop peonAxe() {
  return both("hache", [](MeshBuilder& m, bool far) {
    handle(m, -0.08f, 0.62f, 0.026f, far, kWood);
    // One blade, sideways so that its face shows from above when carried.
    m.block(placeAt({0.1f, 0.53f, 0}, {0, 0, -90}), {0.16f, 0.16f, 0.04f}, {0.26f, 0.035f}, kIron);
    // The edge is thicker than the iron it covers, 0.045 against 0.035, so its faces stand clear
    // of the blade's.
    if (!far) m.box(placeAt({0.185f, 0.53f, 0}), {0.02f, 0.25f, 0.045f}, kSteel);
  });
}

Prop goldSack() {
  return both("SacOr", [](MeshBuilder& m, bool far) {
    // Centred 0.2 behind the origin with a widest radius of 0.24, the sack reaches z = 0.04,
    // slightly past the point where it is fixed.
    m.lathe(placeAt({0, -0.2f, -0.2f}),
            {{0, -0.02f}, {0.19f, 0.0f}, {0.24f, 0.16f}, {0.2f, 0.34f}, {0.07f, 0.42f}, {0, 0.43f}},
            far ? 5 : 7, varied(kSackCloth, 0.08f, 31), far ? 0.0f : 0.06f, 31);
    m.lathe(placeAt({0, 0.2f, -0.2f}), {{0.075f, 0}, {0.075f, 0.05f}}, far ? 4 : 6, kRope);
    if (!far)
      for (int k = 0; k < 3; ++k)  // nuggets showing at the neck
        m.lathe(placeAt({0.04f * (k - 1), 0.24f, -0.2f + 0.03f * (k % 2)}, {0, 40.0f * k, 0}),
                {{0.05f, 0}, {0.04f, 0.04f}, {0, 0.06f}}, 4, kGold);
  });
}

Prop woodBundle() {
  return both("SacBois", [](MeshBuilder& m, bool far) {
    // With radius 0.1, the lower logs touch at 0.2 apart, and the upper one rests between them,
    // about 0.197 from each. A change of radius needs new positions here.
    const glm::vec3 logs[] = {{0, 0, -0.14f}, {0, 0, -0.34f}, {0, 0.17f, -0.24f}};
    for (int k = 0; k < 3; ++k)
      m.cylinder(placeAt(logs[k] + glm::vec3(-0.45f, 0, 0), {0, 0, -90}), 0.1f, 0.9f, far ? 5 : 7,
                 vary(kWood, 0.12f, 32, k));
    if (!far)
      for (float x : {-0.25f, 0.25f})
        m.box(placeAt({x, 0.08f, -0.24f}), {0.04f, 0.4f, 0.44f}, kRope);
  });
}

Prop battleAxe() {
  return both("Axe", [](MeshBuilder& m, bool far) {
    handle(m, -0.15f, 1.0f, 0.035f, far, kDarkWood);
    // Two broad blades either side of the haft, their faces toward the camera when carried.
    for (float side : {-1.0f, 1.0f}) {
      m.block(placeAt({side * 0.19f, 0.8f, 0}, {0, 0, side * 90.0f}), {0.22f, 0.3f, 0.05f},
              {0.56f, 0.04f}, kIron);
      if (!far) m.box(placeAt({side * 0.34f, 0.8f, 0}), {0.05f, 0.56f, 0.06f}, kSteel);
    }
    // The spike's base sits on the haft's end, so this height must follow the 1.0 given to
    // `handle`.
    if (!far) m.spike(placeAt({0, 1.0f, 0}), 0.045f, 0.18f, 5, kIron);
  });
}

Prop bow() {
  return both("Bow", [](MeshBuilder& m, bool far) {
    // Must stay even, so that two beams meet at the middle and the grip is symmetrical.
    const int n = far ? 4 : 8;
    // A parabola: z is 0.16 at the middle and -0.06 at both tips, so the straight string between
    // the tips runs behind the origin and the stave in front of it.
    auto at = [](float t) {  // t from -1 (bottom tip) to 1 (top tip)
      return glm::vec3(0, 0.8f * t, 0.22f * (1 - t * t) - 0.06f);
    };
    for (int k = 0; k < n; ++k) {
      const float t0 = -1 + 2.0f * k / n, t1 = -1 + 2.0f * (k + 1) / n;
      // Half of |t0 + t1| is the beam's distance from the middle in t. With 8 beams the thickness
      // falls from 0.085 beside the centre to 0.055 at the tips.
      const float thick = 0.09f - 0.04f * std::abs(t0 + t1) * 0.5f;
      m.beam(at(t0), at(t1), {thick, thick}, k == n / 2 - 1 || k == n / 2 ? kGrip : kBowWood);
    }
    if (!far) m.beam(at(-1), at(1), {0.012f, 0.012f}, kFeather);  // the string
  });
}

Prop quiver() {
  return both("Quiver", [](MeshBuilder& m, bool far) {
    // Shared by the fletchings as a left-hand factor, so they are placed in the quiver's own
    // leaning space and tilt with it.
    const glm::mat4 lean = placeAt({0.05f, 0, -0.1f}, {-20, 0, -20});
    m.lathe(lean, {{0, -0.32f}, {0.09f, -0.32f}, {0.1f, 0.24f}, {0, 0.24f}}, far ? 5 : 7,
            kDarkWood);
    // Near, k % 2 and k / 2 give a two by two grid; far, a single wider box stands for all four.
    // Their bottoms at y = 0.23 sink 0.01 into the quiver's top.
    for (int k = 0; k < (far ? 1 : 4); ++k)  // fletchings sticking out of the top
      m.box(lean * placeAt({0.05f * (k % 2) - 0.025f, 0.33f, 0.05f * (k / 2) - 0.025f}),
            {far ? 0.14f : 0.05f, 0.2f, far ? 0.14f : 0.05f}, kFeather);
  });
}

Prop spikedClub() {
  return both("Club", [](MeshBuilder& m, bool far) {
    m.lathe(placeAt({0, 0, 0}),
            {{0, -0.12f},
             {0.035f, -0.12f},
             {0.04f, 0.2f},
             {0.09f, 0.4f},
             {0.12f, 0.66f},
             {0.1f, 0.8f},
             {0, 0.84f}},
            far ? 5 : 7, [](int segment, int band) {
              // Bands count from the bottom of the profile: 0 is the butt cap and 1 the shaft up
              // to y = 0.2, so adding a point below there shifts the grip colour.
              return band < 2 ? kGrip : vary(kWood, 0.08f, 33, segment, band);
            });
    for (int k = 0; k < (far ? 0 : 6); ++k) {
      const float a = 60.0f * k + 30.0f, y = k % 2 ? 0.5f : 0.68f, rad = glm::radians(a);
      // The turn is -a because a positive turn about y swings +x toward -z, while the position
      // puts the sine on +z. Bases at radius 0.1 start just under the wood.
      m.spike(placeAt({0.1f * std::cos(rad), y, 0.1f * std::sin(rad)}, {0, -a, -90}), 0.03f, 0.12f,
              4, kBone);
    }
  });
}

Prop maul() {
  return both("Maul", [](MeshBuilder& m, bool far) {
    handle(m, -0.2f, 1.05f, 0.04f, far, kDarkWood);
    m.box(placeAt({0, 0.92f, 0}), {0.62f, 0.3f, 0.3f}, kIron);
    // Larger than the head by 0.04 in height and depth, so the band stands 0.02 proud on four
    // sides instead of sharing its faces.
    m.box(placeAt({0, 0.92f, 0}), {0.3f, 0.34f, 0.34f}, tone(kIron, 0.7f));  // the band
    if (!far)
      for (float side : {-1.0f, 1.0f})
        m.box(placeAt({side * 0.32f, 0.92f, 0}), {0.03f, 0.26f, 0.26f}, kSteel);
  });
}

Prop mace(glm::vec4 team) {
  return both("Mace", [team](MeshBuilder& m, bool far) {
    handle(m, -0.1f, 0.62f, 0.03f, far, kDarkWood);
    // A sleeve 0.006 wider than the haft, which would otherwise hide the team's colour.
    handle(m, -0.1f, 0.14f, 0.036f, far, team);
    m.lathe(placeAt({0, 0, 0}), {{0, 0.52f}, {0.11f, 0.58f}, {0.12f, 0.72f}, {0, 0.84f}},
            far ? 4 : 6, kIron);
    if (!far)
      for (int k = 0; k < 4; ++k)
        m.box(placeAt({0, 0.66f, 0}, {0, 45.0f * k, 0}), {0.3f, 0.14f, 0.025f}, kIron);  // flanges
  });
}

Prop shield(glm::vec4 team, glm::vec4 accent) {
  return both("Shield", [team, accent](MeshBuilder& m, bool far) {
    const glm::mat4 facing = placeAt({0, 0, 0}, {90, 0, 0});  // the lathe's axis toward +z
    const int n = far ? 8 : 12;
    // The three profiles continue one another, ending and starting at (0.3, 0.05) and then (0.1,
    // 0.07); move such a point in both.
    m.lathe(facing, {{0, -0.02f}, {0.36f, -0.02f}, {0.36f, 0.03f}, {0.3f, 0.05f}}, n, kIron);
    m.lathe(facing, {{0.3f, 0.05f}, {0.1f, 0.07f}}, n, [&](int segment, int) {
      return segment % 4 < 2 ? team : accent;  // quartered in the team's two colours
    });
    m.lathe(facing, {{0.1f, 0.07f}, {0.07f, 0.12f}, {0, 0.13f}}, far ? 4 : 6, kIron);  // boss
  });
}

Prop dagger() {
  return both("Dagger", [](MeshBuilder& m, bool far) {
    handle(m, -0.06f, 0.1f, 0.025f, far);
    if (!far) m.box(placeAt({0, 0.11f, 0}), {0.16f, 0.03f, 0.04f}, kIron);
    // The blade starts at y = 0.12, inside the guard, and narrows from 0.07 to 0.01 at 0.42.
    m.block(placeAt({0, 0.27f, 0}), {0.07f, 0.3f, 0.02f}, {0.01f, 0.01f}, kSteel);
  });
}

Prop staff() {
  return both("Staff", [](MeshBuilder& m, bool far) {
    m.lathe(
        placeAt({0, 0, 0}),
        {{0, -0.86f}, {0.03f, -0.86f}, {0.035f, 0.6f}, {0.05f, 0.85f}, {0.07f, 0.92f}, {0, 0.92f}},
        far ? 4 : 6, kDarkWood);
    // The orb, held in three prongs, bright enough to read as glowing.
    m.lathe(placeAt({0, 0.92f, 0}),
            {{0, 0}, {0.1f, 0.04f}, {0.14f, 0.15f}, {0.1f, 0.26f}, {0, 0.3f}}, far ? 5 : 8,
            [](int segment, int band) {
              // The noise depends on the segment alone, so both middle bands share a shade down
              // each side; the end bands stay pale.
              return band == 1 || band == 2 ? tone(kOrb, 1.0f + 0.05f * noise(34, segment))
                                            : glm::vec4(0.85f, 1.0f, 1.0f, 1.0f);
            });
    if (!far)
      for (int k = 0; k < 3; ++k)
        m.spike(placeAt({0, 0.88f, 0}, {0, 120.0f * k, -28}), 0.025f, 0.32f, 4, kGold);
  });
}

Prop keg() {
  return both("Keg", [](MeshBuilder& m, bool far) {
    // Barrel, hoops and red band must share this count: the band clears the wood by only about
    // 0.004 at the middle, and with different facets the barrel's corners would poke through.
    const int n = far ? 6 : 9;
    const glm::mat4 at = placeAt({0, 0, -0.26f});
    m.lathe(at, {{0, -0.4f}, {0.25f, -0.4f}, {0.3f, 0}, {0.25f, 0.4f}, {0, 0.4f}}, n,
            [](int segment, int band) { return vary(kWood, 0.1f, 35, segment, band); });
    for (float y : {-0.27f, 0.27f})
      m.lathe(at, {{0.28f, y - 0.035f}, {0.29f, y}, {0.28f, y + 0.035f}}, n, kIron);
    // A red band round its middle says powder.
    m.lathe(at, {{0.302f, -0.09f}, {0.305f, 0.09f}}, n, kDanger);
    // The fuse starts on the lid at y = 0.4, and the flame's base lies 0.01 below its upper end.
    m.beam({0.06f, 0.4f, -0.26f}, {0.14f, 0.58f, -0.26f}, {0.03f, 0.03f}, kPowder);  // the fuse
    flame(m, {0.14f, 0.57f, -0.26f}, 0.08f, far);
  });
}

Prop torch() {
  return both("Torch", [](MeshBuilder& m, bool far) {
    handle(m, -0.15f, 0.4f, 0.035f, far, kDarkWood);
    m.lathe(placeAt({0, 0, 0}), {{0.05f, 0.34f}, {0.06f, 0.44f}}, far ? 4 : 6, kRope);
    // The flame's open base, 0.055 in radius, sits inside the rope wrap, which is about 0.058
    // there and ends 0.02 higher.
    flame(m, {0, 0.42f, 0}, 0.11f, far);
  });
}

}  // namespace modelgen
