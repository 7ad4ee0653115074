#include "Orc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <glm/trigonometric.hpp>

#include "Figure.h"
#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kBone{0.92f, 0.88f, 0.74f, 1.0f};
const glm::vec4 kEye{0.98f, 0.78f, 0.16f, 1.0f};  // small but bright, so the face reads from above
const glm::vec4 kHair{0.12f, 0.09f, 0.07f, 1.0f};
const glm::vec4 kWood{0.50f, 0.33f, 0.17f, 1.0f};
const glm::vec4 kGrip{0.30f, 0.19f, 0.10f, 1.0f};
const glm::vec4 kIron{0.42f, 0.42f, 0.45f, 1.0f};

MeshBuilder torso(const OrcColours& c) {
  MeshBuilder m;
  m.block(placeAt({0, -0.11f, 0}), {0.52f, 0.26f, 0.34f}, {0.48f, 0.3f}, tone(c.tunic, 0.8f));
  m.box(placeAt({0, 0.06f, 0}), {0.52f, 0.1f, 0.34f}, c.leather);  // belt
  m.box(placeAt({0, 0.06f, 0.175f}), {0.1f, 0.08f, 0.03f}, kBone);
  // Broad chest over a narrow waist: the orc's build.
  m.block(placeAt({0, 0.36f, 0}), {0.46f, 0.52f, 0.3f}, {0.64f, 0.36f}, c.tunic);
  m.beam({-0.27f, 0.56f, 0.19f}, {0.21f, 0.12f, 0.162f}, {0.07f, 0.02f}, c.leather);  // strap
  for (float side : {-1.0f, 1.0f}) {
    m.block(placeAt({side * 0.36f, 0.63f, 0}, {0, 0, side * -18.0f}), {0.26f, 0.1f, 0.32f},
            {0.22f, 0.28f}, c.accent);
    m.spike(placeAt({side * 0.38f, 0.66f, 0}, {0, 0, side * -18.0f}), 0.035f, 0.13f, 5, kBone);
  }
  return m;
}

// A big head for the figure's size, so the face still reads from the game's camera.
MeshBuilder head(const OrcColours& c) {
  MeshBuilder m;
  m.block(placeAt({0, 0.165f, 0.015f}), {0.34f, 0.27f, 0.33f}, {0.31f, 0.29f}, c.skin);
  m.box(placeAt({0, 0.07f, 0.08f}), {0.36f, 0.12f, 0.26f}, tone(c.skin, 0.9f));    // heavy jaw
  m.box(placeAt({0, 0.22f, 0.175f}), {0.35f, 0.055f, 0.07f}, tone(c.skin, 0.8f));  // brow
  m.box(placeAt({0, 0.145f, 0.19f}), {0.08f, 0.07f, 0.05f}, tone(c.skin, 0.9f));   // nose
  for (float side : {-1.0f, 1.0f}) {
    m.box(placeAt({side * 0.085f, 0.18f, 0.185f}), {0.07f, 0.035f, 0.02f}, kEye);
    m.spike(placeAt({side * 0.11f, 0.11f, 0.19f}), 0.028f, 0.1f, 5, kBone);  // tusks
    m.spike(placeAt({side * 0.16f, 0.19f, 0}, {0, side * 20.0f, side * -80.0f}), 0.05f, 0.17f, 5,
            c.skin);  // ears, swept back
  }
  m.block(placeAt({0, 0.33f, 0}), {0.08f, 0.06f, 0.27f}, {0.05f, 0.22f}, kHair);  // mohawk
  return m;
}

MeshBuilder arm(const OrcColours& c) {
  MeshBuilder m;
  m.lathe(
      placeAt({0, 0, 0}),
      {{0, 0.05f}, {0.085f, 0.03f}, {0.1f, -0.1f}, {0.085f, -0.3f}, {0.075f, -0.5f}, {0, -0.52f}},
      7, c.skin);
  m.lathe(placeAt({0, 0, 0}), {{0.104f, -0.12f}, {0.104f, -0.2f}}, 7, c.accent);   // arm band
  m.lathe(placeAt({0, 0, 0}), {{0.092f, -0.33f}, {0.088f, -0.5f}}, 7, c.leather);  // bracer
  m.box(placeAt({0, -0.59f, 0.01f}), {0.14f, 0.14f, 0.15f}, c.skin);               // fist
  return m;
}

MeshBuilder leg(const OrcColours& c) {
  MeshBuilder m;
  m.block(placeAt({0, -0.33f, 0}), {0.17f, 0.66f, 0.19f}, {0.21f, 0.23f}, c.leather);
  m.block(placeAt({0, -0.78f, 0}), {0.19f, 0.26f, 0.21f}, {0.18f, 0.2f}, c.boots);
  m.box(placeAt({0, -0.91f, 0.06f}), {0.2f, 0.08f, 0.3f}, c.boots);  // toes forward
  return m;
}

// Along +y from the grip: a handle thickening into a spiked head.
MeshBuilder club() {
  MeshBuilder m;
  const std::vector<glm::vec2> profile = {{0, -0.1f},    {0.028f, -0.1f}, {0.03f, 0.2f},
                                          {0.06f, 0.3f}, {0.085f, 0.48f}, {0.075f, 0.6f},
                                          {0, 0.64f}};
  m.lathe(placeAt({0, 0, 0}), profile, 6, [](int segment, int band) {
    return band < 2 ? kGrip : tone(kWood, 1.0f + 0.08f * noise(7, segment, band));
  });
  for (int k = 0; k < 4; ++k) {
    const float a = 90.0f * k + 45.0f, y = k % 2 ? 0.38f : 0.5f;
    const float r = 0.07f, rad = glm::radians(a);
    m.spike(placeAt({r * std::cos(rad), y, r * std::sin(rad)}, {0, -a, -90}), 0.022f, 0.08f, 4,
            kIron);
  }
  return m;
}

// The distant versions, drawn in place of the full ones when the orc is a
// dozen pixels tall: the same shapes and colours with fewer sides, without
// what cannot show at that size (buckle, strap, spikes, face, tusks, ears).
MeshBuilder distantTorso(const OrcColours& c) {
  MeshBuilder m;
  m.block(placeAt({0, -0.11f, 0}), {0.52f, 0.26f, 0.34f}, {0.48f, 0.3f}, tone(c.tunic, 0.8f));
  m.box(placeAt({0, 0.06f, 0}), {0.52f, 0.1f, 0.34f}, c.leather);
  m.block(placeAt({0, 0.36f, 0}), {0.46f, 0.52f, 0.3f}, {0.64f, 0.36f}, c.tunic);
  for (float side : {-1.0f, 1.0f})
    m.block(placeAt({side * 0.36f, 0.63f, 0}, {0, 0, side * -18.0f}), {0.26f, 0.1f, 0.32f},
            {0.22f, 0.28f}, c.accent);
  return m;
}

MeshBuilder distantHead(const OrcColours& c) {
  MeshBuilder m;
  m.block(placeAt({0, 0.165f, 0.015f}), {0.34f, 0.27f, 0.33f}, {0.31f, 0.29f}, c.skin);
  m.box(placeAt({0, 0.07f, 0.08f}), {0.36f, 0.12f, 0.26f}, tone(c.skin, 0.9f));
  m.box(placeAt({0, 0.22f, 0.175f}), {0.35f, 0.055f, 0.07f}, tone(c.skin, 0.8f));
  m.block(placeAt({0, 0.33f, 0}), {0.08f, 0.06f, 0.27f}, {0.05f, 0.22f}, kHair);
  return m;
}

MeshBuilder distantArm(const OrcColours& c) {
  MeshBuilder m;
  m.lathe(placeAt({0, 0, 0}), {{0, 0.05f}, {0.1f, -0.1f}, {0.08f, -0.5f}, {0, -0.52f}}, 5, c.skin);
  m.lathe(placeAt({0, 0, 0}), {{0.104f, -0.12f}, {0.104f, -0.2f}}, 5, c.accent);
  m.lathe(placeAt({0, 0, 0}), {{0.092f, -0.33f}, {0.088f, -0.5f}}, 5, c.leather);
  m.box(placeAt({0, -0.59f, 0.01f}), {0.14f, 0.14f, 0.15f}, c.skin);
  return m;
}

MeshBuilder distantClub() {
  MeshBuilder m;
  m.lathe(placeAt({0, 0, 0}),
          {{0, -0.1f}, {0.03f, -0.1f}, {0.03f, 0.2f}, {0.085f, 0.48f}, {0, 0.64f}}, 5,
          [](int, int band) { return band < 2 ? kGrip : kWood; });
  return m;
}

}  // namespace

OrcColours orcTeam(int team) {
  OrcColours c;
  if (team == 1) {
    c.tunic = {0.15f, 0.32f, 0.75f, 1.0f};
    c.accent = {0.35f, 0.6f, 1.0f, 1.0f};
  } else {
    c.tunic = {0.68f, 0.12f, 0.1f, 1.0f};
    c.accent = {1.0f, 0.32f, 0.2f, 1.0f};
  }
  return c;
}

ModelSpec orc(const OrcColours& c) {
  FigureParts parts;
  parts.bodyName = "Orc006";
  parts.body = torso(c);
  parts.head = head(c);
  parts.armL = arm(c);
  parts.armR = arm(c);
  parts.legL = leg(c);
  parts.legR = leg(c);
  parts.neck = {0, 0.57f, 0.03f};  // hunched: the head sits forward
  parts.shoulderR = {0.37f, 0.55f, 0};
  // The legs have no knees: the hips dip as a foot plants and rise while both are off the ground.
  parts.runLiftPassing = 0.03f;
  parts.runLiftSpread = 0.07f;
  ModelSpec s = rig(std::move(parts));
  int armR = -1;
  for (size_t i = 0; i < s.nodes.size(); ++i)
    if (s.nodes[i].name == "ArmR") armR = static_cast<int>(i);
  // Gripped in the fist, pointing forward and a little down; the arm's swing does the rest.
  const glm::quat grip = euler(107.0f), dropped = euler(180.0f);
  const int clubNode =
      s.addNode({"Club", armR, {0, -0.59f, 0.02f}, grip, glm::vec3(1.0f), s.addMesh(club())});
  // Every clip keys the club too, so none inherits the dying grip; in the fall it swings down
  // to lie along the arm instead of standing up from the body.
  for (ClipSpec& clip : s.clips) {
    float length = 0.0f;
    for (const TrackSpec& t : clip.tracks) length = std::max(length, t.times.back());
    TrackSpec t{clubNode, TrackPath::Rotation, {0.0f, length}, {}, {grip, grip}};
    if (clip.name == "Death") {
      t.times = {0.0f, 0.3f, 0.7f, length};
      t.turns = {grip, grip, dropped, dropped};
    }
    clip.tracks.push_back(std::move(t));
  }
  // Lighter meshes for far views; the legs are plain enough as they are.
  auto distant = [&s](const char* node, MeshBuilder mesh) {
    for (NodeSpec& n : s.nodes)
      if (n.name == node) n.distantMesh = s.addMesh(std::move(mesh));
  };
  distant("Orc006", distantTorso(c));
  distant("Head", distantHead(c));
  distant("ArmL", distantArm(c));
  distant("ArmR", distantArm(c));
  distant("Club", distantClub());
  return s;
}

}  // namespace modelgen
