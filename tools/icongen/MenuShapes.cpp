/*
 * Each function builds one picture by filling its own MeshBuilder with simple solids and moving it
 * into a named ModelSpec, so the functions share only constants and can be called in any order.
 * Depth does the layering: the viewer is on the -z side, so a part that must show over another
 * gets a smaller front z, often by just a few hundredths. The helpers disc, arc and cross append
 * to the caller's builder.
 */
#include "MenuShapes.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace icongen {

using modelgen::MeshBuilder;
using modelgen::ModelSpec;
using modelgen::placeAt;

namespace {

constexpr float kPi = 3.14159265358979f;

const glm::vec4 kCream{0.95f, 0.89f, 0.72f, 1};
const glm::vec4 kIron{0.45f, 0.46f, 0.5f, 1};
const glm::vec4 kSteel{0.7f, 0.72f, 0.76f, 1};
const glm::vec4 kDark{0.2f, 0.19f, 0.2f, 1};
const glm::vec4 kRed{0.86f, 0.16f, 0.1f, 1};

// A disc facing the viewer (-z), `thickness` deep behind its front at z.
void disc(MeshBuilder& m, glm::vec2 centre, float z, float radius, float thickness,
          glm::vec4 colour, glm::vec2 stretch = {1, 1}) {
  // The scale acts first, on the cylinder's own axes. The quarter turn then carries its z to the
  // picture's vertical and its y to depth, which is why stretch.y sits in the z slot and the
  // thickness stays unscaled.
  const glm::mat4 at = placeAt({centre.x, centre.y, z}, {90, 0, 0}) *
                       glm::scale(glm::mat4(1.0f), glm::vec3(stretch.x, 1, stretch.y));
  m.cylinder(at, radius, thickness, 36, colour);
}

// A bent stroke: beams along an arc about `centre`, from angle a0 to a1 (degrees, 0 along +x).
void arc(MeshBuilder& m, glm::vec2 centre, float z, float radius, float a0, float a1, float width,
         glm::vec4 colour) {
  // The count is fixed whatever the sweep: pieces of 18 degrees for the padlock's half circle, of
  // 9 for the speaker's quarter.
  const int steps = 10;
  for (int i = 0; i < steps; ++i) {
    const float t0 = (a0 + (a1 - a0) * static_cast<float>(i) / steps) * kPi / 180.0f;
    const float t1 = (a0 + (a1 - a0) * static_cast<float>(i + 1) / steps) * kPi / 180.0f;
    // Each piece runs a little past its ends, so the joints stay closed.
    const glm::vec3 p0{centre.x + radius * std::cos(t0), centre.y + radius * std::sin(t0), z};
    const glm::vec3 p1{centre.x + radius * std::cos(t1), centre.y + radius * std::sin(t1), z};
    const glm::vec3 along = (p1 - p0) * 0.12f;
    m.beam(p0 - along, p1 + along, {width, width}, colour);
  }
}

// Strokes along both diagonals of the rectangle lo to hi, at one depth: z must lie in front of
// whatever they are to cover.
void cross(MeshBuilder& m, glm::vec2 lo, glm::vec2 hi, float z, float width) {
  m.beam({lo.x, lo.y, z}, {hi.x, hi.y, z}, {width, width}, kRed);
  m.beam({lo.x, hi.y, z}, {hi.x, lo.y, z}, {width, width}, kRed);
}

}  // namespace

ModelSpec levelShield(glm::vec4 team) {
  MeshBuilder m;
  disc(m, {0, 0}, 0, 1.0f, 0.2f, kIron);
  disc(m, {0, 0}, -0.05f, 0.88f, 0.1f, team);
  // Planks behind the paint show as darker bands.
  const glm::vec4 band = team * glm::vec4(0.78f, 0.78f, 0.78f, 1);
  for (float x : {-0.45f, 0.45f}) m.box(placeAt({x, 0, -0.06f}), {0.05f, 1.6f, 0.02f}, band);
  for (int i = 0; i < 8; ++i) {
    const float a = (22.5f + 45.0f * static_cast<float>(i)) * kPi / 180.0f;
    // The rivets span 0.74 to 0.84 from the centre, between the inner iron disc (0.7) and the edge
    // of the paint (0.88).
    disc(m, {0.79f * std::cos(a), 0.79f * std::sin(a)}, -0.1f, 0.05f, 0.05f, kSteel);
  }
  disc(m, {0, 0}, -0.12f, 0.7f, 0.07f, kIron);
  disc(m, {0, 0}, -0.15f, 0.64f, 0.05f, kCream);
  return ModelSpec::single("LevelShield", std::move(m));
}

ModelSpec padlock() {
  MeshBuilder m;
  const glm::vec4 brass{0.86f, 0.66f, 0.2f, 1};
  arc(m, {0, 0.1f}, 0, 0.42f, 0, 180, 0.2f, kSteel);
  // The legs start at 0.12, just above the arc's ends at 0.1, and sink into the body, whose top is
  // at -0.45 + 0.5 = 0.05, so neither joint gapes.
  for (float x : {-0.42f, 0.42f}) m.beam({x, 0.12f, 0}, {x, -0.2f, 0}, {0.2f, 0.2f}, kSteel);
  m.box(placeAt({0, -0.45f, 0}), {1.3f, 1.0f, 0.45f}, brass);
  // The body's front is at -0.45 / 2 = -0.225, so -0.23 keeps the keyhole barely proud of it.
  disc(m, {0, -0.36f}, -0.23f, 0.13f, 0.02f, kDark);
  m.box(placeAt({0, -0.55f, -0.235f}), {0.09f, 0.28f, 0.02f}, kDark);
  return ModelSpec::single("Lock", std::move(m));
}

ModelSpec speaker(bool on) {
  MeshBuilder m;
  m.box(placeAt({-0.62f, 0, 0}), {0.42f, 0.62f, 0.5f}, kDark);
  // The horn opens toward +x.
  m.block(placeAt({-0.1f, 0, 0}, {0, 0, 90}), {1.2f, 0.62f, 1.2f}, {0.55f, 0.55f}, kCream);
  if (on) {
    const glm::vec4 wave{0.35f, 0.6f, 1.0f, 1};
    arc(m, {0.15f, 0}, -0.1f, 0.6f, -45, 45, 0.15f, wave);
    arc(m, {0.15f, 0}, -0.1f, 0.98f, -45, 45, 0.15f, wave);
  } else {
    cross(m, {0.42f, -0.52f}, {1.18f, 0.52f}, -0.3f, 0.22f);
  }
  return ModelSpec::single(on ? "SoundON" : "SoundOFF", std::move(m));
}

ModelSpec musicNote(bool on, glm::vec4 colour) {
  MeshBuilder m;
  const glm::vec2 heads[] = {{-0.5f, -0.62f}, {0.62f, -0.42f}};
  for (const glm::vec2& h : heads) {
    // Built like disc(), which cannot tilt: the circle is widened to an oval before it is turned.
    const glm::mat4 at =
        placeAt({h.x, h.y, 0}, {90, 0, 25}) * glm::scale(glm::mat4(1.0f), glm::vec3(1.35f, 1, 1));
    m.cylinder(at, 0.26f, 0.2f, 28, colour);
  }
  // Both stems stand 0.32 right of their head's centre, inside its half width of 0.26 x 1.35 =
  // 0.35.
  m.beam({-0.18f, -0.6f, 0}, {-0.18f, 0.78f, 0}, {0.12f, 0.18f}, colour);
  m.beam({0.94f, -0.4f, 0}, {0.94f, 0.98f, 0}, {0.12f, 0.18f}, colour);
  // The ends match the stems' outer edges: -0.18 - 0.06 and 0.94 + 0.06.
  m.beam({-0.24f, 0.7f, 0}, {1.0f, 0.92f, 0}, {0.26f, 0.18f}, colour);
  if (!on) cross(m, {-0.9f, -0.95f}, {1.2f, 1.1f}, -0.3f, 0.22f);
  return ModelSpec::single(on ? "MusicON" : "MusicOFF", std::move(m));
}

ModelSpec gear() {
  MeshBuilder m;
  disc(m, {0, 0}, 0, 0.72f, 0.3f, kSteel);
  for (int i = 0; i < 8; ++i) {
    const float deg = 45.0f * static_cast<float>(i);
    const float a = deg * kPi / 180.0f;
    // Turning by deg - 90 points the tooth's own y outward. It spans 0.65 to 0.99 from the centre,
    // so its root is buried in the disc of radius 0.72.
    m.box(placeAt({0.82f * std::cos(a), 0.82f * std::sin(a), 0.15f}, {0, 0, deg - 90}),
          {0.34f, 0.34f, 0.3f}, kSteel);
  }
  disc(m, {0, 0}, -0.02f, 0.46f, 0.04f, kIron);
  disc(m, {0, 0}, -0.05f, 0.24f, 0.04f, kDark);
  return ModelSpec::single("Gear", std::move(m));
}

ModelSpec speechBubbles(glm::vec4 team) {
  MeshBuilder m;
  // The answer behind, in the tribe's colour.
  disc(m, {0.42f, 0.36f}, 0.2f, 0.55f, 0.15f, team, {1.35f, 1});
  m.flatTriangle({0.7f, -0.05f, 0.19f}, {1.05f, -0.4f, 0.19f}, {0.95f, 0.05f, 0.19f}, team);
  // The call in front, with its three dots.
  disc(m, {-0.3f, -0.16f}, 0, 0.6f, 0.15f, kCream, {1.4f, 1});
  // The tail sits 0.01 before its bubble, and the dots another 0.01 before that.
  m.flatTriangle({-0.75f, -0.5f, -0.01f}, {-0.95f, -0.95f, -0.01f}, {-0.45f, -0.62f, -0.01f},
                 kCream);
  for (int i = -1; i <= 1; ++i)
    disc(m, {-0.3f + 0.34f * static_cast<float>(i), -0.16f}, -0.02f, 0.1f, 0.02f, team);
  return ModelSpec::single("Social", std::move(m));
}

ModelSpec videoScreen(glm::vec4 team) {
  MeshBuilder m;
  m.box(placeAt({0, 0.1f, 0}), {2.0f, 1.4f, 0.25f}, kDark);
  m.box(placeAt({0, 0.1f, -0.13f}), {1.72f, 1.12f, 0.02f}, team);
  m.flatTriangle({-0.28f, -0.3f, -0.16f}, {-0.28f, 0.5f, -0.16f}, {0.42f, 0.1f, -0.16f}, kCream);
  m.beam({-0.45f, -0.58f, 0.05f}, {-0.7f, -0.95f, 0.05f}, {0.12f, 0.12f}, kDark);
  m.beam({0.45f, -0.58f, 0.05f}, {0.7f, -0.95f, 0.05f}, {0.12f, 0.12f}, kDark);
  return ModelSpec::single("Video", std::move(m));
}

ModelSpec envelope() {
  MeshBuilder m;
  m.box(placeAt({0, 0, 0}), {2.0f, 1.3f, 0.12f}, kCream);
  const glm::vec4 fold{0.55f, 0.4f, 0.25f, 1};
  m.beam({-0.97f, 0.62f, -0.07f}, {0, -0.12f, -0.07f}, {0.09f, 0.02f}, fold);
  m.beam({0, -0.12f, -0.07f}, {0.97f, 0.62f, -0.07f}, {0.09f, 0.02f}, fold);
  // The seal hides the point where the two folds meet.
  disc(m, {0, -0.12f}, -0.09f, 0.19f, 0.03f, kRed);
  return ModelSpec::single("Mail", std::move(m));
}

ModelSpec star() {
  MeshBuilder m;
  const glm::vec4 gold{1.0f, 0.8f, 0.2f, 1}, shine{1.0f, 0.9f, 0.45f, 1};
  const glm::vec3 top{0, 0, -0.3f};
  for (int i = 0; i < 10; ++i) {
    auto point = [](int k) {
      const float a = (90.0f + 36.0f * static_cast<float>(k)) * kPi / 180.0f;
      // Even points are tips, odd ones notches. Point 10 falls on point 0, at 450 degrees and
      // again even, which closes the fan.
      const float r = k % 2 == 0 ? 1.0f : 0.45f;
      return glm::vec3(r * std::cos(a), r * std::sin(a), 0);
    };
    // Both sides of a tip get different colours, so each arm looks ridged.
    m.flatTriangle(top, point(i), point(i + 1), i % 2 == 0 ? gold : shine);
  }
  return ModelSpec::single("Star", std::move(m));
}

}  // namespace icongen
