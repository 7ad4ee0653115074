/*
 * Builds the arrow and the fireball, one mesh each, from tinted primitives laid out along z, with
 * seeded noise so that their irregularities are repeatable.
 */
#include "Projectiles.h"

#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kShaft{0.62f, 0.45f, 0.25f, 1.0f};
const glm::vec4 kIron{0.55f, 0.56f, 0.60f, 1.0f};
const glm::vec4 kWhite{0.96f, 0.95f, 0.92f, 1.0f};
const glm::vec4 kRed{0.85f, 0.15f, 0.1f, 1.0f};
const glm::vec4 kCore{1.0f, 0.92f, 0.45f, 1.0f};
const glm::vec4 kFlame{1.0f, 0.55f, 0.08f, 1.0f};
const glm::vec4 kEmber{0.92f, 0.25f, 0.05f, 1.0f};

}  // namespace

ModelSpec arrow() {
  MeshBuilder m;
  // Thicker than a real shaft, so it still shows in flight from the match camera.
  m.beam({0, 0, -0.6f}, {0, 0, 0.46f}, {0.05f, 0.05f}, kShaft);
  // The quarter turn about x lays the lathe's y axis along +z. The head starts 0.02 inside the
  // shaft's end, and its tip reaches 0.44 + 0.16 = 0.6, mirroring the tail at -0.6.
  m.lathe(placeAt({0, 0, 0.44f}, {90, 0, 0}), {{0, 0}, {0.07f, 0.02f}, {0, 0.16f}}, 4, kIron);
  for (int k = 0; k < 3; ++k)  // three vanes, one red
    m.block(placeAt({0, 0, -0.45f}, {90, 0, 120.0f * k}), {0.02f, 0.26f, 0.16f}, {0.02f, 0.06f},
            k == 0 ? kRed : kWhite);
  return ModelSpec::single("Arrow", std::move(m));
}

ModelSpec fireball() {
  MeshBuilder m;
  m.lathe(
      placeAt({0, 0, 0}), {{0, -0.4f}, {0.28f, -0.3f}, {0.4f, 0}, {0.28f, 0.3f}, {0, 0.4f}}, 8,
      [](int segment, int band) {
        return band == 1 || band == 2 ? vary(kCore, 0.05f, 71, segment, band)
                                      : vary(kFlame, 0.08f, 72, segment, band);
      },
      0.1f, 71);
  // Tongues of flame all round, longer behind and above.
  for (int k = 0; k < 10; ++k) {
    const float yaw = 36.0f * k + 17.0f * noise(73, k), pitch = 35.0f * noise(74, k);
    const float length = 0.3f + 0.12f * noise(75, k);
    // The right-hand offset is taken along the spike's own axis, so each base sits 0.3 from the
    // centre, hidden under the ball's 0.4 radius. Lengths of 0.18 to 0.42 put the tips 0.48 to
    // 0.72 out.
    m.spike(placeAt({0, 0, 0}, {pitch - 90.0f, yaw, 0}) * placeAt({0, 0.3f, 0}), 0.12f, length, 4,
            k % 3 ? kFlame : kEmber);
  }
  m.spike(placeAt({0, 0.3f, 0}), 0.2f, 0.45f, 5, kFlame);
  m.spike(placeAt({0, 0, -0.3f}, {-90, 0, 0}), 0.2f, 0.5f, 5, kEmber);
  return ModelSpec::single("Fireball", std::move(m));
}

}  // namespace modelgen
