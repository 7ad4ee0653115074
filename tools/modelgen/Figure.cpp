/*
 * Builds a jointed figure out of boxes, cylinders and cones and animates it by turning six joints.
 * figure() makes one mesh for each part and hands them to rig(), which hangs them on a body node
 * and adds the stock clips; poseClip() makes further clips for a model rigged the same way. Both
 * go through clip(), which spreads whole-body poses over separate tracks. Node order matters:
 * poseClip() relies on rig() adding body, head, arms and legs first, in that order.
 */
#include "Figure.h"

#include <initializer_list>

namespace modelgen {
namespace {

const glm::vec4 kTusk{0.93f, 0.90f, 0.80f, 1.0f};
const glm::vec4 kEye{0.08f, 0.06f, 0.04f, 1.0f};

// The joints every clip keys, so a clip never inherits another's pose.
struct Joints {
  // Node indices, filled by position from brace lists, so reordering these fields would send
  // angles to the wrong joints.
  int body, head, armL, armR, legL, legR;
};

glm::quat turn(glm::vec3 e) {
  return euler(e.x, e.y, e.z);
}

// Makes seven tracks: the hips' translation first, then one rotation for each joint. Keys are
// copied in the order given, without sorting, so callers must list them by rising time, as glTF
// requires.
ClipSpec clip(const char* name, const Joints& j, std::initializer_list<PoseKey> keys) {
  ClipSpec c;
  c.name = name;
  TrackSpec hips{j.body, TrackPath::Translation, {}, {}, {}};
  struct Rot {
    int node;
    // A pointer to the PoseKey field that holds this joint's angles, so one loop can serve all six
    // joints.
    glm::vec3 PoseKey::*angles;
  } rots[] = {{j.body, &PoseKey::body}, {j.head, &PoseKey::head}, {j.armL, &PoseKey::armL},
              {j.armR, &PoseKey::armR}, {j.legL, &PoseKey::legL}, {j.legR, &PoseKey::legR}};
  // tracks[i] belongs to rots[i]; the loop over the keys pairs them by index alone.
  std::vector<TrackSpec> tracks;
  for (const Rot& r : rots) tracks.push_back({r.node, TrackPath::Rotation, {}, {}, {}});
  // A key adds a value to each track, even for a joint at rest, so times and values stay equally
  // long and all tracks of the clip share the same key times.
  for (const PoseKey& k : keys) {
    hips.times.push_back(k.time);
    hips.points.push_back(k.hips);
    for (size_t i = 0; i < tracks.size(); ++i) {
      tracks[i].times.push_back(k.time);
      tracks[i].turns.push_back(turn(k.*(rots[i].angles)));
    }
  }
  c.tracks.push_back(std::move(hips));
  for (auto& t : tracks) c.tracks.push_back(std::move(t));
  return c;
}

}  // namespace

ClipSpec poseClip(const char* name, std::initializer_list<PoseKey> keys) {
  // These are the indices rig() hands out when it starts from an empty model; changing its order
  // of addNode calls means changing this list too.
  return clip(name, {0, 1, 2, 3, 4, 5}, keys);
}

ModelSpec figure(const FigureColours& col) {
  FigureParts parts;
  parts.body.box(placeAt({0, 0.32f, 0}), {0.5f, 0.56f, 0.3f}, col.cloth);
  // The belt is 0.02 wider and deeper than the torso, so it stands 0.01 proud on each side instead
  // of lying in the same plane.
  parts.body.box(placeAt({0, 0.05f, 0}), {0.52f, 0.1f, 0.32f}, col.team);        // belt
  parts.body.box(placeAt({-0.25f, 0.58f, 0}), {0.16f, 0.08f, 0.24f}, col.team);  // shoulder pads
  parts.body.box(placeAt({0.25f, 0.58f, 0}), {0.16f, 0.08f, 0.24f}, col.team);

  MeshBuilder& head = parts.head;
  head.box(placeAt({0, 0.15f, 0}), {0.3f, 0.3f, 0.3f}, col.skin);
  // The head's front is at z 0.15, half its depth, so an eye 0.02 deep centred there sticks out by
  // 0.01.
  head.box(placeAt({-0.07f, 0.19f, 0.15f}), {0.06f, 0.04f, 0.02f}, kEye);  // the face is at +z
  head.box(placeAt({0.07f, 0.19f, 0.15f}), {0.06f, 0.04f, 0.02f}, kEye);
  head.cone(placeAt({-0.08f, 0.04f, 0.14f}), 0.025f, 0.1f, 6, kTusk);
  head.cone(placeAt({0.08f, 0.04f, 0.14f}), 0.025f, 0.1f, 6, kTusk);

  // Both arms come from the same steps and so have identical meshes, which lets a compact export
  // store one for the two.
  auto arm = [&]() {
    MeshBuilder m;
    m.cylinder(placeAt({0, -0.52f, 0}), 0.07f, 0.52f, 8, col.skin);
    m.box(placeAt({0, -0.6f, 0}), {0.13f, 0.14f, 0.13f}, col.skin);  // fist
    return m;
  };
  parts.armL = arm();
  parts.armR = arm();

  auto leg = [&]() {
    MeshBuilder m;
    // The leg spans y -0.86 to 0 and the boot below -0.95 to -0.85, so the sole lies exactly
    // kHipHeight under the hip joint and the standing figure touches y = 0.
    m.box(placeAt({0, -0.43f, 0}), {0.18f, 0.86f, 0.2f}, col.cloth);
    m.box(placeAt({0, -0.9f, 0.05f}), {0.2f, 0.1f, 0.32f}, col.boots);  // toes forward
    return m;
  };
  parts.legL = leg();
  parts.legR = leg();
  return rig(std::move(parts));
}

ModelSpec rig(FigureParts parts) {
  ModelSpec s;
  const glm::vec3 zero(0.0f), one(1.0f), mirrorX(-1, 1, 1);
  // The body goes first because the other five nodes name its index as their parent; they move
  // with it, and their offsets are measured from the hips.
  const int body = s.addNode(
      {parts.bodyName, -1, {0, kHipHeight, 0}, {}, one, s.addMesh(std::move(parts.body))});
  const int headNode =
      s.addNode({"Head", body, parts.neck, {}, one, s.addMesh(std::move(parts.head))});
  // Only x changes sign: a right shoulder at 0.33, 0.55, 0 puts the left one at -0.33, 0.55, 0.
  const int armL = s.addNode(
      {"ArmL", body, parts.shoulderR * mirrorX, {}, one, s.addMesh(std::move(parts.armL))});
  const int armR =
      s.addNode({"ArmR", body, parts.shoulderR, {}, one, s.addMesh(std::move(parts.armR))});
  const int legL =
      s.addNode({"LegL", body, parts.hipR * mirrorX, {}, one, s.addMesh(std::move(parts.legL))});
  const int legR = s.addNode({"LegR", body, parts.hipR, {}, one, s.addMesh(std::move(parts.legR))});

  const Joints j{body, headNode, armL, armR, legL, legR};
  // A translation key replaces the node's own position rather than adding to it, so each key must
  // carry the full hip height.
  const glm::vec3 hips(0, kHipHeight, 0);
  // Angles: pitch > 0 tips a joint's forward down, so a hanging limb swings
  // back; roll < 0 lifts the left arm outward, roll > 0 the right.
  s.clips.push_back(clip("Idle", j,
                         {{0.0f, hips, zero, zero, {0, 0, -4}, {0, 0, 4}, zero, zero},
                          {1.0f,
                           hips + glm::vec3(0, 0.01f, 0),
                           {2, 0, 0},
                           {4, 0, 0},
                           {0, 0, -7},
                           {0, 0, 7},
                           zero,
                           zero},
                          {2.0f, hips, zero, zero, {0, 0, -4}, {0, 0, 4}, zero, zero}}));
  // The head inherits the body's turn, so the two pitches add up: 10 - 6 leaves the face only 4
  // degrees down while running.
  const glm::vec3 lean(10, 0, 0), look(-6, 0, 0);
  // The hips take this height at 0.15 and 0.45 s, when the legs are level, and the spread height
  // at 0, 0.3 and 0.6 s. The last key repeats the first, so the run loops without a jump.
  const glm::vec3 passing = hips + glm::vec3(0, parts.runLiftPassing, 0);
  const glm::vec3 spread = hips + glm::vec3(0, parts.runLiftSpread, 0);
  s.clips.push_back(
      clip("Run", j,
           {{0.0f, spread, lean, look, {30, 0, -5}, {-30, 0, 5}, {-35, 0, 0}, {35, 0, 0}},
            {0.15f, passing, lean, look, {0, 0, -5}, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}},
            {0.3f, spread, lean, look, {-30, 0, -5}, {30, 0, 5}, {35, 0, 0}, {-35, 0, 0}},
            {0.45f, passing, lean, look, {0, 0, -5}, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}},
            {0.6f, spread, lean, look, {30, 0, -5}, {-30, 0, 5}, {-35, 0, 0}, {35, 0, 0}}}));
  // The blow lands at 0.5 s.
  s.clips.push_back(
      clip("Attack", j,
           {{0.0f, hips, zero, zero, zero, zero, zero, zero},
            {0.35f,
             hips,
             {-6, -10, 0},
             {-5, 0, 0},
             {-20, 0, -10},
             {-160, 0, 10},
             {-15, 0, 0},
             {8, 0, 0}},
            {0.5f, hips, {14, 5, 0}, {5, 0, 0}, {10, 0, -10}, {-40, 0, 5}, {-20, 0, 0}, {10, 0, 0}},
            {0.65f, hips, {10, 5, 0}, {3, 0, 0}, {5, 0, -8}, {-30, 0, 5}, {-18, 0, 0}, {10, 0, 0}},
            {1.0f, hips, zero, zero, zero, zero, zero, zero}}));
  // Bow up at 0.3 s, string drawn by 0.6 s, loosed at 0.7 s.
  s.clips.push_back(clip(
      "Shoot", j,
      {{0.0f, hips, zero, zero, zero, zero, zero, zero},
       {0.3f, hips, {0, -20, 0}, {0, 20, 0}, {-90, 0, 0}, {-90, 0, 0}, {-10, 0, 0}, {5, 0, 0}},
       {0.6f, hips, {0, -20, 0}, {0, 20, 0}, {-90, 0, 0}, {-80, -40, 0}, {-10, 0, 0}, {5, 0, 0}},
       {0.7f, hips, {0, -20, 0}, {0, 20, 0}, {-92, 0, 0}, {-95, 10, 0}, {-10, 0, 0}, {5, 0, 0}},
       {1.0f, hips, zero, zero, zero, zero, zero, zero}}));
  // The keys at 0.4 and 0.7 s are the same pose, which holds the arms almost straight up for 0.3 s
  // before they swing down to the front by 0.9 s.
  s.clips.push_back(
      clip("Spellcast", j,
           {{0.0f, hips, zero, zero, zero, zero, zero, zero},
            {0.4f, hips, {-5, 0, 0}, {-15, 0, 0}, {-170, 0, -15}, {-170, 0, 15}, zero, zero},
            {0.7f, hips, {-5, 0, 0}, {-15, 0, 0}, {-170, 0, -15}, {-170, 0, 15}, zero, zero},
            {0.9f, hips, {8, 0, 0}, {5, 0, 0}, {-80, 0, -5}, {-80, 0, 5}, {-10, 0, 0}, zero},
            {1.2f, hips, zero, zero, zero, zero, zero, zero}}));
  // Falls on its back: the hips drop to the torso's half depth, so the back lies on y = 0.
  s.clips.push_back(clip("Death", j,
                         {{0.0f, hips, zero, zero, zero, zero, zero, zero},
                          {0.3f,
                           hips - glm::vec3(0, 0.05f, 0),
                           {-20, 0, 0},
                           {-20, 0, 0},
                           {-40, 0, -20},
                           {-40, 0, 20},
                           {-20, 0, 0},
                           {-10, 0, 0}},
                          {0.7f,
                           glm::vec3(0, 0.4f, -0.2f),
                           {-80, 0, 0},
                           {10, 0, 0},
                           {-60, 0, -30},
                           {-60, 0, 30},
                           {-10, 0, 0},
                           {-5, 0, 0}},
                          {1.0f,
                           glm::vec3(0, 0.15f, -0.3f),
                           {-90, 0, 0},
                           zero,
                           {0, 0, -25},
                           {0, 0, 25},
                           zero,
                           zero}}));
  return s;
}

}  // namespace modelgen
