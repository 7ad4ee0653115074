/*
 * Assembles three models from MeshBuilder shapes, each node drawn by a lambda that meshes() runs
 * twice: once in full, and once with `far` set, which drops small parts and lowers segment counts.
 * meshes() returns the node's index, which child nodes need as their parent and clip tracks need
 * as their target, so a parent is added before its children and clips come last. The flyer's
 * looping clips share flaps(), while its death is keyed by hand. The two machines are still models
 * without clips.
 */
#include "Machines.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kHide{0.34f, 0.30f, 0.22f, 1.0f};
const glm::vec4 kBelly{0.62f, 0.55f, 0.40f, 1.0f};
const glm::vec4 kBone{0.92f, 0.88f, 0.74f, 1.0f};
const glm::vec4 kEye{1.0f, 0.85f, 0.1f, 1.0f};
const glm::vec4 kWood{0.52f, 0.35f, 0.18f, 1.0f};
const glm::vec4 kDarkWood{0.34f, 0.22f, 0.11f, 1.0f};
const glm::vec4 kIron{0.45f, 0.46f, 0.50f, 1.0f};
const glm::vec4 kDark{0.08f, 0.07f, 0.07f, 1.0f};
const glm::vec4 kSkin{0.38f, 0.58f, 0.22f, 1.0f};

// A node's mesh near and far from one function.
int meshes(ModelSpec& s, NodeSpec node, const std::function<void(MeshBuilder&, bool far)>& make) {
  MeshBuilder full, distant;
  make(full, false);
  make(distant, true);
  // Both meshes enter the model before the node does, because the node stores their indices.
  node.mesh = s.addMesh(std::move(full));
  node.distantMesh = s.addMesh(std::move(distant));
  return s.addNode(std::move(node));
}

// A membrane seen from both sides.
void membrane(MeshBuilder& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
  m.flatTriangle(a, b, c, colour);
  // The same corners in reverse order give the back a winding and normal of its own; the darker
  // tone tells the two sides apart.
  m.flatTriangle(a, c, b, tone(colour, 0.8f));
}

// The right wing, spreading along +x from the shoulder; the left mirrors it.
void wing(MeshBuilder& m, float side, glm::vec4 team, bool far) {
  // Mirroring the end points, and not a matrix, keeps the left wing's beams facing outwards, since
  // beam() builds a fresh frame from whatever two points it gets.
  auto p = [side](float x, float y, float z) { return glm::vec3(side * x, y, z); };
  const glm::vec3 root = p(0, 0, 0.1f), elbow = p(0.75f, 0.1f, 0.2f), tip = p(1.75f, 0.05f, -0.15f);
  const glm::vec3 trailing[] = {p(1.35f, 0, -0.65f), p(0.85f, 0, -0.7f), p(0.35f, 0, -0.55f),
                                p(0, 0, -0.4f)};
  m.beam(root, elbow, {0.09f, 0.09f}, kHide);
  m.beam(elbow, tip, {0.06f, 0.06f}, kHide);
  if (!far)
    for (int k = 0; k < 2; ++k) m.beam(elbow, trailing[k], {0.04f, 0.04f}, kHide);  // fingers
  // Each membrane panel is the team's colour, a little varied so the wing reads as folds.
  const glm::vec3 fan[] = {tip, trailing[0], trailing[1], trailing[2], trailing[3]};
  // Five points fanned round the elbow make four panels, from the wing tip back to the body. The
  // colour depends on the panel number but not on `side` or `far`, so both wings and both meshes
  // ask vary() for the same shades.
  for (int k = 0; k + 1 < 5; ++k) {
    const glm::vec4 c = vary(team, 0.1f, 41, k);
    membrane(m, elbow, fan[k], fan[k + 1], c);
  }
  // The fan turns about the elbow and stops at trailing[3], so this last triangle fills the gap
  // between the upper arm and the body.
  membrane(m, root, elbow, trailing[3], team);
}

// One wing beat as a loop: wings up at 0, down at half the period, up again at the end. The first
// and last keys are equal, so the clip repeats without a jump.
ClipSpec flaps(const char* name, float period, float up, float down, int body, int head, int wingL,
               int wingR, glm::vec3 bodyLift, float bite = 0.0f) {
  ClipSpec c{name, {}};
  const std::vector<float> t = {0.0f, 0.5f * period, period};
  // The keys below are whole positions, not offsets, so this must stay equal to the Body node's
  // position in flyer().
  const glm::vec3 rest(0, 1.2f, 0);
  // A positive roll lifts +x, so the left wing takes the opposite signs. With up 50 and down 30
  // the right wing goes 50, -30, 50 and the left -50, 30, -50.
  c.tracks.push_back(
      {wingR, TrackPath::Rotation, t, {}, {euler(0, 0, up), euler(0, 0, -down), euler(0, 0, up)}});
  c.tracks.push_back(
      {wingL, TrackPath::Rotation, t, {}, {euler(0, 0, -up), euler(0, 0, down), euler(0, 0, -up)}});
  // The body sinks as the wings rise and lifts on the downstroke.
  c.tracks.push_back(
      {body, TrackPath::Translation, t, {rest - bodyLift, rest + bodyLift, rest - bodyLift}, {}});
  // A positive pitch dips the nose, which faces +z: the body tilts nose up at its lowest point and
  // nose down at its highest.
  c.tracks.push_back({body, TrackPath::Rotation, t, {}, {euler(-4), euler(4), euler(-4)}});
  // With `bite` left at 0 the track simply holds the head level; otherwise the head dips furthest
  // at half the period.
  c.tracks.push_back({head, TrackPath::Rotation, t, {}, {euler(0), euler(bite), euler(0)}});
  return c;
}

}  // namespace

ModelSpec flyer(const OrcColours& team) {
  ModelSpec s;
  const int body = meshes(s, {"Body", -1, {0, 1.2f, 0}}, [&](MeshBuilder& m, bool far) {
    const int n = far ? 5 : 8;
    // Lying along z: a lathe turned forward.
    m.lathe(placeAt({0, 0, -0.55f}, {90, 0, 0}),
            {{0, 0}, {0.22f, 0.15f}, {0.3f, 0.55f}, {0.26f, 0.85f}, {0.14f, 1.1f}, {0, 1.15f}}, n,
            [&](int segment, int band) {
              // Segments start at +x and turn towards the lathe's own +z, which the 90 degree
              // pitch turns to face down. The first half of them is therefore the belly: 0 to 3
              // when n is 8, 0 and 1 when n is 5.
              const bool under = segment < n / 2;  // the faces turned down
              return vary(under ? kBelly : kHide, 0.06f, 42, segment, band);
            });
    // The tail, thinning to a barb.
    m.lathe(placeAt({0, 0.02f, -0.5f}, {-97, 0, 0}), {{0.12f, 0}, {0.07f, 0.6f}, {0, 1.2f}},
            far ? 4 : 6, kHide);
    m.block(placeAt({0, 0.0f, -1.7f}, {90, 0, 0}), {0.3f, 0.1f, 0.04f}, {0.02f, 0.02f},
            team.accent);
    // The spines stand at z 0.3, 0.08, -0.14 and -0.36, and the -30 pitch leans their tips towards
    // the tail.
    if (!far)
      for (int k = 0; k < 4; ++k)  // spines along the back
        m.spike(placeAt({0, 0.24f, 0.3f - 0.22f * k}, {-30, 0, 0}), 0.04f, 0.14f, 4, kBone);
    for (float side : {-1.0f, 1.0f})  // legs tucked under
      m.beam({side * 0.15f, -0.15f, 0.0f}, {side * 0.18f, -0.45f, -0.25f}, {0.08f, 0.08f}, kHide);
  });
  const int head = meshes(s, {"Head", body, {0, 0.12f, 0.5f}}, [&](MeshBuilder& m, bool far) {
    m.beam({0, 0, 0}, {0, 0.12f, 0.3f}, {0.16f, 0.16f}, kHide);  // neck
    m.block(placeAt({0, 0.12f, 0.48f}, {90, 0, 0}), {0.24f, 0.42f, 0.2f}, {0.08f, 0.08f}, kHide);
    if (!far) m.box(placeAt({0, 0.05f, 0.5f}), {0.16f, 0.06f, 0.3f}, kBelly);  // jaw
    for (float side : {-1.0f, 1.0f}) {
      m.box(placeAt({side * 0.09f, 0.2f, 0.42f}), {0.05f, 0.04f, 0.06f}, kEye);
      if (!far)
        m.spike(placeAt({side * 0.08f, 0.2f, 0.34f}, {-120, 0, side * 20.0f}), 0.04f, 0.22f, 4,
                kBone);
    }
  });
  const int wingL = meshes(s, {"WingL", body, {-0.22f, 0.12f, 0.1f}},
                           [&](MeshBuilder& m, bool far) { wing(m, -1, team.tunic, far); });
  const int wingR = meshes(s, {"WingR", body, {0.22f, 0.12f, 0.1f}},
                           [&](MeshBuilder& m, bool far) { wing(m, 1, team.tunic, far); });
  const glm::vec3 bob(0, 0.08f, 0);
  s.clips.push_back(flaps("Idle", 0.9f, 35, 25, body, head, wingL, wingR, bob));
  s.clips.push_back(flaps("Run", 0.5f, 45, 35, body, head, wingL, wingR, bob * 1.5f));
  // The bite lands at half the period, so changing 0.6 also moves the 0.3 s given in the header.
  s.clips.push_back(flaps("Attack", 0.6f, 50, 30, body, head, wingL, wingR, bob, 30.0f));
  // Wings fold, it rolls onto its back and drops.
  ClipSpec death{"Death", {}};
  // Unlike the flaps, the last keys differ from the first: the clip ends in the fallen pose.
  const std::vector<float> t = {0.0f, 0.4f, 1.0f};
  death.tracks.push_back(
      {wingR, TrackPath::Rotation, t, {}, {euler(0, 0, 30), euler(0, 0, -60), euler(0, 0, -80)}});
  // Wing angles are relative to the body. Folded to 80 degrees below it, the wings point up once
  // the body has rolled 170.
  death.tracks.push_back(
      {wingL, TrackPath::Rotation, t, {}, {euler(0, 0, -30), euler(0, 0, 60), euler(0, 0, 80)}});
  // The fall starts from the body's resting height and ends at 0.35, just above its largest radius
  // of 0.3, so the trunk lies on the ground and not in it.
  death.tracks.push_back(
      {body, TrackPath::Translation, t, {{0, 1.2f, 0}, {0, 0.9f, 0}, {0, 0.35f, 0}}, {}});
  death.tracks.push_back(
      {body, TrackPath::Rotation, t, {}, {euler(0), euler(30, 0, 60), euler(20, 0, 170)}});
  death.tracks.push_back({head, TrackPath::Rotation, t, {}, {euler(0), euler(-30), euler(-40)}});
  s.clips.push_back(std::move(death));
  return s;
}

ModelSpec vehicle(const OrcColours& team) {
  ModelSpec s;
  meshes(s, {"TankVehicule", -1, {0, 0, 0}}, [&](MeshBuilder& m, bool far) {
    const int n = far ? 6 : 10;
    // Hull of planks on a heavy frame.
    m.box(placeAt({0, 0.7f, 0}), {1.9f, 0.5f, 3.6f}, kDarkWood);
    // Boxes and blocks are centred on their height, so the layers meet edge to edge: frame 0.45 to
    // 0.95, planks 0.95 to 1.45, roof 1.45 to 1.85, where the turret starts. Changing one height
    // means moving everything above it.
    m.block(placeAt({0, 1.2f, -0.1f}), {2.0f, 0.5f, 3.4f}, {1.7f, 3.0f}, kWood);
    if (!far)
      for (int k = 0; k < 5; ++k)  // plank seams
        m.box(placeAt({0, 1.2f, -1.5f + 0.7f * k}), {2.02f, 0.52f, 0.04f}, kDarkWood);
    // The roof slopes down to both sides in the team's colour, iron banded.
    m.block(placeAt({0, 1.65f, -0.1f}), {1.8f, 0.4f, 3.1f}, {0.7f, 2.5f}, team.tunic);
    for (float z : {-1.0f, 0.8f}) m.box(placeAt({0, 1.72f, z}), {1.3f, 0.45f, 0.14f}, kIron);
    // A cannon in a turret over the front.
    m.lathe(placeAt({0, 1.85f, 0.6f}, {0, 22.5f, 0}),
            {{0.55f, 0}, {0.55f, 0.4f}, {0.45f, 0.5f}, {0, 0.5f}}, n, varied(kDarkWood, 0.08f, 52));
    // A cylinder starts at its position and the pitch lays it along +z, so the barrel runs from z
    // 0.7 to 2.2, where the muzzle begins.
    m.cylinder(placeAt({0, 2.1f, 0.7f}, {90, 0, 0}), 0.15f, 1.5f, far ? 5 : 8, kIron);
    // The profile stops at radius 0.1 and not at 0, which leaves the muzzle open.
    m.lathe(placeAt({0, 2.1f, 2.2f}, {90, 0, 0}), {{0.2f, 0}, {0.2f, 0.12f}, {0.1f, 0.12f}},
            far ? 5 : 8, kDark);
    // A spiked ram under the nose.
    m.block(placeAt({0, 0.7f, 1.95f}, {90, 0, 0}), {1.4f, 0.4f, 0.4f}, {1.2f, 0.3f}, kIron);
    if (!far)
      for (float x : {-0.45f, 0.0f, 0.45f})
        m.spike(placeAt({x, 0.7f, 2.1f}, {90, 0, 0}), 0.09f, 0.4f, 5, kBone);
    // Six wheels.
    for (float side : {-1.0f, 1.0f})
      for (float z : {-1.2f, 0.0f, 1.2f}) {
        // The roll turns the cylinder's axis outwards on either side, from x 0.95 to 1.17. The
        // centre height equals the radius, so the wheels rest on y = 0.
        m.cylinder(placeAt({side * 0.95f, 0.5f, z}, {0, 0, side * -90.0f}), 0.5f, 0.22f, n,
                   kDarkWood);
        // The hub starts 0.01 inside the wheel's outer face, so no gap shows between them.
        m.cylinder(placeAt({side * 1.16f, 0.5f, z}, {0, 0, side * -90.0f}), 0.14f, 0.06f, 5, kIron);
      }
    // The team's banner at the back.
    m.beam({0.7f, 1.6f, -1.5f}, {0.7f, 3.2f, -1.5f}, {0.06f, 0.06f}, kDarkWood);
    m.box(placeAt({0.7f, 2.85f, -1.85f}), {0.03f, 0.6f, 0.7f}, team.accent);
    // Slightly thicker than the flag, so the emblem stands out on both faces instead of sharing
    // their planes.
    m.box(placeAt({0.7f, 2.85f, -1.85f}), {0.04f, 0.25f, 0.3f}, tone(team.tunic, 0.7f));
  });
  return s;
}

ModelSpec helicopter(const OrcColours& team) {
  ModelSpec s;
  const int hull = meshes(s, {"Helicoptere", -1, {0, 0, 0}}, [&](MeshBuilder& m, bool far) {
    const int n = far ? 6 : 10;
    // A barrel-shaped cabin lying along z, the team's colour round its middle.
    m.lathe(placeAt({0, 1.05f, -1.0f}, {90, 0, 0}),
            {{0, 0},
             {0.45f, 0.1f},
             {0.62f, 0.6f},
             {0.64f, 1.2f},
             {0.55f, 1.7f},
             {0.3f, 2.05f},
             {0, 2.1f}},
            n, [&](int segment, int band) {
              // Band k lies between profile points k and k + 1, so bands 2 and 3 cover the widest
              // part, heights 0.6 to 1.7. Leaving the band out of vary() gives both the same shade
              // along a segment.
              return band == 2 || band == 3 ? vary(team.tunic, 0.06f, 61, segment)
                                            : vary(kWood, 0.08f, 62, segment, band);
            });
    // The hoop is only 0.02 wider than the cabin. It needs the same n so that their flat sides
    // line up; otherwise the cabin's corners would poke through.
    if (!far)
      m.lathe(placeAt({0, 1.05f, 0.15f}, {90, 0, 0}), {{0.66f, 0}, {0.66f, 0.1f}}, n, kIron);
    // The pilot in the open top: a head in goggles.
    m.box(placeAt({0, 1.72f, 0.35f}), {0.3f, 0.3f, 0.3f}, kSkin);
    m.box(placeAt({0, 1.78f, 0.5f}), {0.32f, 0.08f, 0.04f}, kDark);
    m.box(placeAt({0, 1.9f, 0.33f}), {0.32f, 0.08f, 0.32f}, team.accent);  // the pilot's cap
    // The mast, the tail boom with its fin, and the skids.
    m.cylinder(placeAt({0, 1.6f, -0.2f}), 0.08f, 0.85f, far ? 4 : 6, kIron);
    m.beam({0, 1.2f, -0.9f}, {0, 1.45f, -2.9f}, {0.16f, 0.16f}, kWood);
    m.block(placeAt({0, 1.75f, -2.85f}), {0.05f, 0.7f, 0.6f}, {0.05f, 0.3f}, team.accent);
    if (!far) {
      m.cylinder(placeAt({0.06f, 1.5f, -2.8f}, {0, 0, -90}), 0.05f, 0.08f, 4, kIron);
      m.box(placeAt({0.16f, 1.5f, -2.8f}), {0.03f, 0.7f, 0.1f}, kDarkWood);  // tail rotor
    }
    for (float side : {-1.0f, 1.0f}) {
      m.beam({side * 0.5f, 0.05f, -1.0f}, {side * 0.5f, 0.05f, 1.1f}, {0.08f, 0.08f}, kDarkWood);
      for (float z : {-0.6f, 0.6f})
        if (!far)
          m.beam({side * 0.5f, 0.05f, z}, {side * 0.32f, 0.6f, z}, {0.06f, 0.06f}, kDarkWood);
    }
  });
  // The node sits at the top of the mast, 1.6 + 0.85 = 2.45, and its parts are built round its own
  // origin, so turning the node about y spins the rotor in place.
  meshes(s, {"Rotor", hull, {0, 2.45f, -0.2f}}, [&](MeshBuilder& m, bool far) {
    if (!far)
      m.lathe(placeAt({0, -0.05f, 0}), {{0, 0}, {0.16f, 0}, {0.16f, 0.14f}, {0, 0.16f}},
              far ? 5 : 8, kIron);
    for (int k = 0; k < 2; ++k) {  // two long planks crossed, the tips in the team's colour
      // The planks lie at 20 and 110 degrees. The tips reuse this matrix, so their offset of 1.95
      // runs along the turned plank and they end with it at 2.2.
      const glm::mat4 turn = placeAt({0, 0.05f, 0}, {0, 90.0f * k + 20.0f, 0});
      m.box(turn, {4.4f, 0.05f, 0.24f}, kWood);
      for (float side : {-1.0f, 1.0f})
        m.box(turn * placeAt({side * 1.95f, 0.01f, 0}), {0.5f, 0.06f, 0.26f}, team.accent);
    }
  });
  return s;
}

}  // namespace modelgen
