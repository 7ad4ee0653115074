/*
 * Builds small icon models from cylinders, boxes, beams and lathed profiles at fixed coordinates.
 * Each function fills a MeshBuilder of its own and moves it into a single named ModelSpec, so the
 * calls share no state and can come in any order.
 */
#include "ButtonShapes.h"

#include <glm/geometric.hpp>

namespace icongen {

using modelgen::MeshBuilder;
using modelgen::ModelSpec;
using modelgen::placeAt;

ModelSpec hammer() {
  MeshBuilder m;
  m.cylinder(placeAt({0, 0, 0}), 0.11f, 2.2f, 10, {0.55f, 0.36f, 0.18f, 1});
  m.box(placeAt({0.12f, 2.2f, 0}), {1.1f, 0.42f, 0.42f}, {0.62f, 0.64f, 0.68f, 1});
  // The paler block is 0.5 high and deep against the head's 0.42, so it stands out around it.
  m.box(placeAt({0.72f, 2.2f, 0}), {0.14f, 0.5f, 0.5f}, {0.78f, 0.8f, 0.84f, 1});
  return ModelSpec::single("Hammer", std::move(m));
}

ModelSpec tick() {
  MeshBuilder m;
  const glm::vec4 green{0.3f, 0.85f, 0.25f, 1};
  const glm::vec3 left{-1.0f, 0.25f, 0}, bottom{-0.35f, -0.55f, 0}, right{1.05f, 1.05f, 0};
  const float t = 0.42f;
  // Each stroke runs half a thickness past the corner, so the joint stays closed.
  m.beam(left, bottom + glm::normalize(bottom - left) * (t * 0.5f), {t, t}, green);
  // Normalising the direction gives both strokes the same overrun, 0.42 * 0.5 = 0.21, although one
  // is about 1.03 long and the other about 2.13.
  m.beam(bottom + glm::normalize(bottom - right) * (t * 0.5f), right, {t, t}, green);
  return ModelSpec::single("Tick", std::move(m));
}

ModelSpec groupBase(glm::vec4 colour) {
  MeshBuilder m;
  m.cylinder(placeAt({0, -0.16f, 0}), 2.3f, 0.16f, 40, colour);
  // The radius of 1.9 inside 2.3 leaves a band 0.4 wide in the full colour. The factor of 1 in the
  // last place darkens the disc without touching its alpha.
  m.cylinder(placeAt({0, -0.1f, 0}), 1.9f, 0.11f, 40, colour * glm::vec4(0.7f, 0.7f, 0.7f, 1));
  return ModelSpec::single("GroupBase", std::move(m));
}

ModelSpec goldPile() {
  MeshBuilder m;
  const glm::vec4 gold{1.0f, 0.8f, 0.2f, 1}, shine{1.0f, 0.92f, 0.5f, 1};
  const glm::vec3 at[] = {{-0.5f, 0, 0}, {0.5f, 0, 0.1f}, {0, 0, -0.4f}, {0, 0.45f, 0}};
  // Adding `i` shifts the bright facets from nugget to nugget: segments 0, 3 and 6 shine on the
  // first, 2 and 5 on the second.
  for (int i = 0; i < 4; ++i)
    m.lathe(
        placeAt(at[i]), {{0.5f, 0}, {0.55f, 0.25f}, {0.35f, 0.55f}, {0, 0.65f}}, 7,
        [&](int segment, int) { return (segment + i) % 3 == 0 ? shine : gold; }, 0.25f,
        static_cast<uint32_t>(7 + i));
  return ModelSpec::single("Gold", std::move(m));
}

ModelSpec woodPile() {
  MeshBuilder m;
  const glm::vec4 bark{0.5f, 0.3f, 0.14f, 1};
  const glm::vec3 at[] = {{-1.2f, 0.4f, -0.45f}, {-1.2f, 0.4f, 0.45f}, {-1.2f, 1.15f, 0}};
  // Turning by -90 about z lays the cylinder's y axis along x. The lower logs are 0.9 apart in z
  // with a diameter of 0.84, so they do not overlap.
  for (const glm::vec3& p : at) m.cylinder(placeAt(p, {0, 0, -90}), 0.42f, 2.4f, 12, bark);
  return ModelSpec::single("Wood", std::move(m));
}

ModelSpec pointingHand() {
  MeshBuilder m;
  const glm::vec4 skin{1.0f, 0.84f, 0.68f, 1}, sleeve{0.25f, 0.55f, 0.95f, 1};
  // Back of the hand toward the viewer (-z), the sleeve at the top.
  m.box(placeAt({0, 2.15f, 0}), {1.5f, 0.6f, 0.75f}, sleeve);
  m.box(placeAt({0.05f, 1.25f, 0}), {1.3f, 1.25f, 0.6f}, skin);
  // The index finger reaches down, its tip rounded.
  m.box(placeAt({-0.42f, -0.05f, 0}), {0.38f, 1.5f, 0.42f}, skin);
  // The radius of 0.19 is half the finger's width of 0.38, so the tip is as wide as the finger.
  m.cylinder(placeAt({-0.42f, -0.8f, 0}, {0, 0, 0}), 0.19f, 0.1f, 12, skin);
  // The other three curl under the palm, knuckles toward the viewer.
  for (int i = 0; i < 3; ++i)
    m.box(placeAt({0.0f + 0.34f * static_cast<float>(i), 0.48f, -0.12f}), {0.32f, 0.42f, 0.5f},
          skin * glm::vec4(0.94f, 0.94f, 0.94f, 1));
  // The thumb lies along the palm's side.
  m.beam({0.72f, 1.55f, -0.05f}, {0.86f, 0.75f, -0.15f}, {0.34f, 0.36f}, skin);
  return ModelSpec::single("Hand", std::move(m));
}

ModelSpec pauseSign() {
  MeshBuilder m;
  const glm::vec4 dark{0.3f, 0.2f, 0.1f, 1};
  m.box(placeAt({-0.45f, 0, 0}), {0.5f, 1.8f, 0.3f}, dark);
  // The centres are 0.9 apart and each bar is 0.5 wide, which leaves a gap of 0.4.
  m.box(placeAt({0.45f, 0, 0}), {0.5f, 1.8f, 0.3f}, dark);
  return ModelSpec::single("Pause", std::move(m));
}

}  // namespace icongen
