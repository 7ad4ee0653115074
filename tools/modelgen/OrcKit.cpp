/*
 * Builds the orc figures out of boxes, blocks and lathed shapes chosen by an Outfit, and hangs
 * props on them. orcBody makes the near meshes, has rig join them into a ModelSpec, then adds
 * lighter far meshes to the nodes it finds by name. The other public functions edit that ModelSpec
 * in place. Order matters: wield and carryUpright add tracks only to the clips present when they
 * are called, so a clip put in later by replaceClip has no track for the prop unless it brings
 * one. scaleModel likewise touches only what the model already holds, so a prop added after it
 * keeps its own size.
 */
#include "OrcKit.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "Figure.h"
#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kBone{0.92f, 0.88f, 0.74f, 1.0f};
const glm::vec4 kEye{0.98f, 0.78f, 0.16f, 1.0f};  // small but bright, so the face reads from above
const glm::vec4 kHair{0.12f, 0.09f, 0.07f, 1.0f};
const glm::vec4 kIron{0.55f, 0.56f, 0.60f, 1.0f};
const glm::vec4 kGoldTrim{0.95f, 0.76f, 0.25f, 1.0f};
const glm::vec4 kFeather{0.95f, 0.93f, 0.88f, 1.0f};

// Near and far: the far meshes have fewer sides and leave out what cannot show
// when the unit is a dozen pixels tall.
struct Detail {
  bool far;
  // Sides for the arm's lathes. In a far arm only the robe's sleeve uses the 5, as the arm itself
  // is drawn with four sides there.
  int round() const { return far ? 5 : 7; }
};

// Stretches the part sideways (x) and in depth (z) about its origin.
void broaden(MeshBuilder& m, float x, float z) {
  // Both factors must be above zero: zero would divide by zero in the normals below, and a single
  // negative one would mirror the part while its triangles keep their order, turning them inside
  // out.
  for (glm::vec3& p : m.positions) p *= glm::vec3(x, 1, z);
  // Normals take the inverse factors to stay square to the stretched surface. With x = 2 a slope
  // along (1, -1) becomes (2, -1), and its normal (0.71, 0.71) becomes (0.45, 0.89), still
  // perpendicular.
  for (glm::vec3& n : m.normals) n = glm::normalize(n * glm::vec3(1 / x, 1, 1 / z));
}

// Lays the pieces out around the body's origin at unit bulk, and stretches them together at the
// end, so the numbers in each case fit one another before broadening. A Top without a case leaves
// the mesh empty.
MeshBuilder torso(const Outfit& o, Detail d) {
  const OrcColours& c = o.colours;
  MeshBuilder m;
  const glm::vec3 lower{0.52f, 0.26f, 0.34f}, chest{0.46f, 0.52f, 0.3f};
  const glm::vec2 lowerTop{0.48f, 0.3f}, chestTop{0.64f, 0.36f};
  // A mirrored pair of shoulder pads. The roll of side * -18 degrees lowers the outer end on both
  // sides, and the spikes and trim that sit on the pads repeat it or lean further.
  auto pads = [&](glm::vec4 colour, glm::vec3 size) {
    for (float side : {-1.0f, 1.0f})
      m.block(placeAt({side * 0.36f, 0.63f, 0}, {0, 0, side * -18.0f}), size,
              {size.x * 0.85f, size.z * 0.88f}, colour);
  };
  switch (o.top) {
    case Top::Tunic:
      m.block(placeAt({0, -0.11f, 0}), lower, lowerTop, tone(c.tunic, 0.8f));
      // The belt spans y 0.01 to 0.11 and so closes the gap between the lower block, which ends at
      // 0.02, and the chest, which starts at 0.10.
      m.box(placeAt({0, 0.06f, 0}), {0.52f, 0.1f, 0.34f}, c.leather);
      m.block(placeAt({0, 0.36f, 0}), chest, chestTop, c.tunic);
      pads(c.accent, {0.26f, 0.1f, 0.32f});
      if (!d.far) {
        m.box(placeAt({0, 0.06f, 0.175f}), {0.1f, 0.08f, 0.03f}, kBone);
        // The strap's z falls from 0.19 to 0.162 because the chest narrows downward: its front is
        // at about 0.177 at the upper end and 0.151 at the lower, so the strap stays about 0.01 in
        // front.
        m.beam({-0.27f, 0.56f, 0.19f}, {0.21f, 0.12f, 0.162f}, {0.07f, 0.02f}, c.leather);
        for (float side : {-1.0f, 1.0f})
          m.spike(placeAt({side * 0.38f, 0.66f, 0}, {0, 0, side * -18.0f}), 0.035f, 0.13f, 5,
                  kBone);
      }
      break;
    case Top::Bare:
      m.block(placeAt({0, -0.13f, 0}), {0.56f, 0.32f, 0.38f}, {0.5f, 0.32f}, c.tunic);  // kilt
      if (!d.far) m.box(placeAt({0, 0.06f, 0}), {0.54f, 0.12f, 0.36f}, c.leather);
      m.block(placeAt({0, 0.36f, 0}), chest, chestTop, c.skin);
      // Crossed straps, front and back, in the team's colour: they show from every side.
      for (float z : {0.165f, -0.165f}) {
        // The factors put the strap at z 0.178 by the shoulder and 0.157 by the waist, following
        // the chest from 0.18 at its top to 0.15 at its foot. A negative z gives the same strap on
        // the back.
        m.beam({-0.27f, 0.6f, z * 1.08f}, {0.22f, 0.1f, z * 0.95f}, {0.09f, 0.02f}, c.accent);
        m.beam({0.27f, 0.6f, z * 1.08f}, {-0.22f, 0.1f, z * 0.95f}, {0.09f, 0.02f}, c.accent);
      }
      pads(c.accent, {0.28f, 0.12f, 0.34f});
      if (!d.far)
        for (float side : {-1.0f, 1.0f})
          for (float z : {-0.08f, 0.08f})
            m.spike(placeAt({side * 0.38f, 0.67f, z}, {0, 0, side * -25.0f}), 0.04f, 0.18f, 5,
                    kBone);
      break;
    case Top::Armour:
      m.block(placeAt({0, -0.11f, 0}), lower, lowerTop, tone(kIron, 0.75f));
      if (!d.far) m.box(placeAt({0, 0.06f, 0}), {0.54f, 0.1f, 0.36f}, c.leather);
      // The chest's top reaches z = 0.187, and the tabard's outer face lies at 0.172 + 0.015 =
      // 0.187, so a deeper chest would swallow the tabard's upper end.
      m.block(placeAt({0, 0.36f, 0}), chest * glm::vec3(1.04f, 1, 1.1f), chestTop * 1.04f, kIron);
      // The tabard hangs front and back over the plates, from the chest to below the hips.
      for (float z : {0.172f, -0.172f}) m.box(placeAt({0, 0.2f, z}), {0.3f, 0.72f, 0.03f}, c.tunic);
      pads(tone(kIron, 1.1f), {0.34f, 0.16f, 0.38f});
      for (float side : {-1.0f, 1.0f})
        m.box(placeAt({side * 0.38f, 0.7f, 0}, {0, 0, side * -18.0f}), {0.3f, 0.05f, 0.36f},
              c.accent);  // trim on the pauldrons
      if (!d.far)
        for (float y : {0.28f, 0.48f})  // plate edges
          m.box(placeAt({0, y, 0}), {0.5f + (y - 0.2f) * 0.4f, 0.025f, 0.345f}, tone(kIron, 0.7f));
      break;
    case Top::Cloak:
      if (!d.far) m.block(placeAt({0, -0.11f, 0}), lower, lowerTop, o.cloth);
      // Only the width shrinks here, not the depth at the foot. The chest's front stays at z =
      // 0.15 or more while the cloak's is at 0.10, which is what makes the cloak look open.
      m.block(placeAt({0, 0.36f, 0}), chest * glm::vec3(0.9f, 1, 1), chestTop * 0.9f,
              tone(o.cloth, 1.2f));
      // The cloak falls from the shoulders to the knees, open at the front.
      m.block(placeAt({0, 0.02f, -0.05f}), {0.66f, 1.16f, 0.3f}, {0.6f, 0.28f}, o.cloth);
      if (!d.far) m.box(placeAt({0, 0.06f, 0.02f}), {0.5f, 0.08f, 0.33f}, c.tunic);  // sash
      // The short cape: the team's colour where the camera looks down on it.
      m.block(placeAt({0, 0.6f, -0.01f}), {0.74f, 0.16f, 0.4f}, {0.42f, 0.3f}, c.tunic);
      break;
    case Top::Robe:
      // The first radius is not 0, so the hem stays open, while the last point closes the waist.
      // The yaw of 22.5 degrees is half of one of the eight near segments.
      m.lathe(placeAt({0, 0, 0}, {0, 22.5f, 0}),
              {{0.4f, -0.86f}, {0.33f, -0.4f}, {0.27f, 0.0f}, {0.25f, 0.12f}, {0, 0.12f}},
              d.far ? 5 : 8, varied(tone(c.tunic, 0.85f), 0.06f, 21));
      m.box(placeAt({0, 0.06f, 0}), {0.5f, 0.09f, 0.32f}, kGoldTrim);  // girdle
      m.block(placeAt({0, 0.36f, 0}), chest * glm::vec3(0.92f, 1, 1), chestTop * 0.88f, c.tunic);
      m.block(placeAt({0, 0.62f, 0}), {0.5f, 0.1f, 0.32f}, {0.3f, 0.24f}, c.accent);  // collar
      // The pitch lays the trim along the skirt, whose radius shrinks by 0.07 over 0.46 of height,
      // a slope of about 8.7 degrees.
      if (!d.far) m.box(placeAt({0, -0.38f, 0.335f}, {-8, 0, 0}), {0.08f, 0.92f, 0.02f}, kGoldTrim);
      break;
  }
  // Depth takes half of the change in width: a bulk of 1.2 gives 1.2 across and 1.1 deep, and a
  // bulk of 1 changes nothing.
  broaden(m, o.bulk, 0.5f + 0.5f * o.bulk);
  return m;
}

// The origin is the neck joint. Bulk is not applied here, so heads keep one size and headwear can
// be fitted to fixed numbers, such as the skull's top at y = 0.30.
MeshBuilder head(const Outfit& o, Detail d) {
  const OrcColours& c = o.colours;
  MeshBuilder m;
  m.block(placeAt({0, 0.165f, 0.015f}), {0.34f, 0.27f, 0.33f}, {0.31f, 0.29f}, c.skin);
  m.box(placeAt({0, 0.07f, 0.08f}), {0.36f, 0.12f, 0.26f}, tone(c.skin, 0.9f));    // jaw
  m.box(placeAt({0, 0.22f, 0.175f}), {0.35f, 0.055f, 0.07f}, tone(c.skin, 0.8f));  // brow
  if (!d.far) {
    m.box(placeAt({0, 0.145f, 0.19f}), {0.08f, 0.07f, 0.05f}, tone(c.skin, 0.9f));  // nose
    for (float side : {-1.0f, 1.0f}) {
      m.box(placeAt({side * 0.085f, 0.18f, 0.185f}), {0.07f, 0.035f, 0.02f}, kEye);
      m.spike(placeAt({side * 0.11f, 0.11f, 0.19f}), 0.028f, 0.1f, 5, kBone);  // tusks
      // Ears start 0.16 from the middle and reach past 0.3, so they would stick out through a
      // helmet of radius 0.22.
      if (o.headwear != Headwear::Hood && o.headwear != Headwear::Helmet)
        m.spike(placeAt({side * 0.16f, 0.19f, 0}, {0, side * 20.0f, side * -80.0f}), 0.05f, 0.17f,
                5, c.skin);  // ears
    }
  }
  const int round = d.far ? 6 : 8;
  switch (o.headwear) {
    case Headwear::Mohawk:
      m.block(placeAt({0, 0.33f, 0}), {0.08f, 0.06f, 0.27f}, {0.05f, 0.22f}, kHair);
      break;
    case Headwear::Topknot:
      m.box(placeAt({0, 0.32f, -0.06f}), {0.1f, 0.06f, 0.1f}, kHair);
      m.block(placeAt({0, 0.4f, -0.07f}), {0.07f, 0.12f, 0.07f}, {0.03f, 0.03f}, kHair);
      m.box(placeAt({0, 0.265f, 0.015f}), {0.33f, 0.035f, 0.32f}, c.accent);  // head cloth band
      break;
    case Headwear::Helmet:
      m.lathe(placeAt({0, 0, 0.01f}, {0, 22.5f, 0}),
              {{0.215f, 0.12f}, {0.22f, 0.26f}, {0.18f, 0.37f}, {0.09f, 0.42f}, {0, 0.43f}}, round,
              kIron);
      m.box(placeAt({0, 0.14f, 0.21f}), {0.05f, 0.16f, 0.03f}, kIron);  // nose guard
      m.block(placeAt({0, 0.47f, 0}), {0.06f, 0.12f, 0.36f}, {0.04f, 0.3f}, c.accent);  // crest
      if (!d.far)
        for (float side : {-1.0f, 1.0f})  // cheek plates
          m.box(placeAt({side * 0.19f, 0.11f, 0.08f}), {0.04f, 0.16f, 0.18f}, tone(kIron, 0.85f));
      break;
    case Headwear::Hood:
      // Set back and pointed behind, so the face shows in its opening.
      m.lathe(placeAt({0, -0.02f, -0.09f}, {-18, 0, 0}),
              {{0.25f, 0.0f}, {0.27f, 0.2f}, {0.22f, 0.36f}, {0.1f, 0.46f}, {0, 0.52f}}, round,
              o.cloth);
      m.block(placeAt({0, 0.0f, -0.02f}), {0.44f, 0.12f, 0.42f}, {0.38f, 0.34f}, o.cloth);  // cowl
      break;
    case Headwear::Hat:
      // Starting at radius 0 closes the brim's underside. The top is left open at y = 0.41, where
      // the band, from 0.40, and then the crown, from 0.46, overlap it.
      m.lathe(placeAt({0, 0, 0}, {0, 22.5f, 0}),
              {{0, 0.28f}, {0.38f, 0.29f}, {0.36f, 0.32f}, {0.19f, 0.33f}, {0.18f, 0.41f}}, round,
              o.cloth);
      m.lathe(placeAt({0, 0.4f, 0}, {0, 22.5f, 0}), {{0.185f, 0}, {0.185f, 0.06f}, {0.17f, 0.07f}},
              round, c.accent);  // band
      // The crown, bent back at the tip.
      m.lathe(placeAt({0, 0.46f, -0.02f}, {-12, 22.5f, 0}),
              {{0.17f, 0}, {0.12f, 0.22f}, {0.07f, 0.4f}, {0, 0.56f}}, round, o.cloth);
      break;
    case Headwear::Horns:
      m.block(placeAt({0, 0.33f, 0}), {0.08f, 0.06f, 0.27f}, {0.05f, 0.22f}, kHair);
      for (float side : {-1.0f, 1.0f}) {
        m.lathe(placeAt({side * 0.15f, 0.27f, 0.02f}, {-15, 0, side * -55.0f}),
                {{0.065f, 0}, {0.05f, 0.16f}, {0, 0.24f}}, d.far ? 4 : 6, kBone);
        // The outer half of the horn starts inside the first piece, whose axis passes about (0.30,
        // 0.37) there, and bends up from 55 to 10 degrees off the vertical. Moving or turning one
        // piece means refitting the other.
        m.lathe(placeAt({side * 0.3f, 0.38f, 0.0f}, {-25, 0, side * -10.0f}),
                {{0.04f, -0.02f}, {0.025f, 0.12f}, {0, 0.2f}}, d.far ? 4 : 6, kBone);
      }
      break;
    case Headwear::Headband:
      m.box(placeAt({0, 0.25f, 0.015f}), {0.36f, 0.05f, 0.35f}, c.accent);
      m.box(placeAt({0, 0.31f, -0.04f}), {0.2f, 0.04f, 0.2f}, kHair);
      m.beam({0.12f, 0.26f, -0.16f}, {0.22f, 0.55f, -0.24f}, {0.07f, 0.02f}, kFeather);
      break;
  }
  return m;
}

// The origin is the shoulder and the arm hangs down -y. Tunic and Bare keep the colours set first;
// the other tops replace them to suggest plates or sleeves.
MeshBuilder arm(const Outfit& o, Detail d) {
  const OrcColours& c = o.colours;
  MeshBuilder m;
  const int n = d.round();
  const glm::mat4 at = placeAt({0, 0, 0});
  glm::vec4 upper = c.skin, band = c.accent, bracer = c.leather;
  switch (o.top) {
    case Top::Tunic:
    case Top::Bare:
      break;
    case Top::Armour:
      band = kIron;
      bracer = kIron;
      break;
    case Top::Cloak:
      upper = tone(o.cloth, 1.2f);
      band = upper;
      bracer = o.cloth;
      break;
    case Top::Robe:
      upper = c.tunic;
      band = c.tunic;
      bracer = c.accent;
      break;
  }
  // Band b lies between profile points b and b + 1, so b == 1 is the stretch from y -0.1 to -0.2,
  // about where the near arm wears its separate ring.
  if (d.far) {  // four sides and one piece, the band painted on
    m.lathe(at, {{0, 0.05f}, {0.1f, -0.1f}, {0.1f, -0.2f}, {0.08f, -0.5f}, {0, -0.52f}}, 4,
            [&](int, int b) { return b == 1 ? band : upper; });
  } else {
    m.lathe(
        at,
        {{0, 0.05f}, {0.085f, 0.03f}, {0.1f, -0.1f}, {0.085f, -0.3f}, {0.075f, -0.5f}, {0, -0.52f}},
        n, upper);
    // The ring needs the arm's own side count and placement. With seven sides its flats are only
    // 0.104 * cos(26 degrees) = 0.094 from the axis, so the arm's corners, at 0.098 there, would
    // cut through if the two did not line up.
    m.lathe(at, {{0.104f, -0.12f}, {0.104f, -0.2f}}, n, band);
  }
  if (o.top == Top::Robe)  // a wide sleeve
    m.lathe(at, {{0.095f, -0.25f}, {0.15f, -0.52f}, {0.09f, -0.53f}}, n, bracer);
  else if (!d.far)
    m.lathe(at, {{0.092f, -0.33f}, {0.088f, -0.5f}}, n, bracer);
  // Props held in the hand are placed against this height; the orc's club is gripped at y = -0.59.
  // Broadening leaves y alone, so the grip fits at any bulk.
  m.box(placeAt({0, -0.59f, 0.01f}), {0.14f, 0.14f, 0.15f}, c.skin);  // fist
  broaden(m, 0.5f + 0.5f * o.bulk, 0.5f + 0.5f * o.bulk);
  return m;
}

// Takes no Detail: orcBody sets no distant mesh for the legs.
MeshBuilder leg(const Outfit& o) {
  const OrcColours& c = o.colours;
  glm::vec4 trousers = c.leather, boots = c.boots;
  if (o.top == Top::Armour) boots = tone(kIron, 0.8f);
  if (o.top == Top::Cloak || o.top == Top::Robe) trousers = o.cloth;
  MeshBuilder m;
  m.block(placeAt({0, -0.33f, 0}), {0.17f, 0.66f, 0.19f}, {0.21f, 0.23f}, trousers);
  m.block(placeAt({0, -0.78f, 0}), {0.19f, 0.26f, 0.21f}, {0.18f, 0.2f}, boots);
  m.box(placeAt({0, -0.91f, 0.06f}), {0.2f, 0.08f, 0.3f}, boots);
  // The hip offset in orcBody uses this same factor. With the thigh 0.105 to each side and the hip
  // at 0.13, the inner side keeps 0.025 times the factor from the middle; change both together.
  broaden(m, 0.6f + 0.4f * o.bulk, 0.6f + 0.4f * o.bulk);
  return m;
}

// Reads just the last key of each track, which relies on times increasing and on no track being
// empty. A clip without tracks has length 0.
float clipLength(const ClipSpec& clip) {
  float length = 0.0f;
  for (const TrackSpec& t : clip.tracks) length = std::max(length, t.times.back());
  return length;
}

int addProp(ModelSpec& s, int parent, Prop prop, glm::vec3 at, glm::quat turn) {
  NodeSpec n{std::move(prop.name),           parent, at, turn, glm::vec3(1.0f),
             s.addMesh(std::move(prop.full))};
  // A prop with an empty distant mesh keeps distantMesh at -1, the mark for having none.
  if (!prop.distant.positions.empty()) n.distantMesh = s.addMesh(std::move(prop.distant));
  return s.addNode(std::move(n));
}

}  // namespace

// The names given to distant must be nodes that rig creates, or nodeIndex throws.
ModelSpec orcBody(const Outfit& o) {
  FigureParts parts;
  parts.bodyName = "Orc006";
  parts.body = torso(o, {false});
  parts.head = head(o, {false});
  parts.armL = arm(o, {false});
  parts.armR = arm(o, {false});
  parts.legL = leg(o);
  parts.legR = leg(o);
  parts.neck = {0, 0.57f, 0.03f};
  // Follows the torso's sideways stretch, so the arms stay at the edge of the chest at any bulk.
  parts.shoulderR = {0.37f * o.bulk, 0.55f, 0};
  parts.hipR = {0.13f * (0.6f + 0.4f * o.bulk), 0, 0};
  parts.runLiftPassing = 0.03f;
  parts.runLiftSpread = 0.07f;
  ModelSpec s = rig(std::move(parts));
  auto distant = [&s](const char* node, MeshBuilder mesh) {
    // addMesh grows only the mesh list, so the reference into s.nodes stays valid during the
    // assignment.
    s.nodes[nodeIndex(s, node)].distantMesh = s.addMesh(std::move(mesh));
  };
  distant("Orc006", torso(o, {true}));
  distant("Head", head(o, {true}));
  distant("ArmL", arm(o, {true}));
  distant("ArmR", arm(o, {true}));
  return s;
}

// The first node with the name wins, so a prop that reuses a name already taken cannot be found by
// it.
int nodeIndex(const ModelSpec& s, const std::string& name) {
  for (size_t i = 0; i < s.nodes.size(); ++i)
    if (s.nodes[i].name == name) return static_cast<int>(i);
  throw std::invalid_argument("no node " + name);
}

// Adds no track, so the prop simply moves rigidly with its parent.
int attach(ModelSpec& s, const std::string& parent, Prop prop, glm::vec3 at, glm::quat turn) {
  return addProp(s, nodeIndex(s, parent), std::move(prop), at, turn);
}

int wield(ModelSpec& s, const std::string& hand, Prop prop, glm::vec3 at, glm::quat grip,
          glm::quat dropped) {
  const int node = addProp(s, nodeIndex(s, hand), std::move(prop), at, grip);
  // Each clip gets a track even where the grip never changes, so that none depends on the turn
  // Death ends with.
  for (ClipSpec& clip : s.clips) {
    const float length = clipLength(clip);
    TrackSpec t{node, TrackPath::Rotation, {0.0f, length}, {}, {grip, grip}};
    if (clip.name == "Death") {
      // Held until 0.3 s, turned to the dropped pose by 0.7 s and left there. Times must increase,
      // so the Death clip has to last longer than 0.7 s.
      t.times = {0.0f, 0.3f, 0.7f, length};
      t.turns = {grip, grip, dropped, dropped};
    }
    clip.tracks.push_back(std::move(t));
  }
  return node;
}

// Keeps the prop at a fixed tilt relative to the arm's parent while the arm swings, by countering
// the arm's turn at each of its keys.
int carryUpright(ModelSpec& s, const std::string& hand, Prop prop, glm::vec3 at, glm::quat tilt) {
  const int arm = nodeIndex(s, hand);
  const int node = addProp(s, arm, std::move(prop), at, tilt);
  for (ClipSpec& clip : s.clips) {
    // Points into clip.tracks, so it must not be used after the push_back below, which may move
    // the tracks. If the arm had several rotation tracks, the last would count.
    const TrackSpec* armTrack = nullptr;
    for (const TrackSpec& t : clip.tracks)
      if (t.node == arm && t.path == TrackPath::Rotation) armTrack = &t;
    TrackSpec t{node, TrackPath::Rotation, {0.0f, clipLength(clip)}, {}, {tilt, tilt}};
    if (armTrack) {
      t.times = armTrack->times;
      t.turns.clear();
      // The arm's turn q times inverse(q) * tilt leaves tilt. With no tilt, an arm pitched by 30
      // degrees gives the prop -30. Sharing the arm's key times makes the turns cancel between
      // keys as well.
      for (const glm::quat& q : armTrack->turns) t.turns.push_back(glm::inverse(q) * tilt);
      if (clip.name == "Death") {  // let go: from the first key on it stays as it was held
        // A constant turn relative to the arm lets the prop fall with it instead of staying
        // upright. The arm's track must have at least one key.
        const glm::quat held = t.turns.front();
        std::fill(t.turns.begin(), t.turns.end(), held);
      }
    }
    clip.tracks.push_back(std::move(t));
  }
  return node;
}

// Swaps the first clip of that name in place, keeping its position in the list, or appends the
// clip. The old tracks go with it, those of props included, and node indices in the new clip must
// fit this model.
void replaceClip(ModelSpec& s, ClipSpec clip) {
  for (ClipSpec& c : s.clips)
    if (c.name == clip.name) {
      c = std::move(clip);
      return;
    }
  s.clips.push_back(std::move(clip));
}

// Vertices, joint offsets and translation keys must all grow together, or the parts would come
// away from their joints: at factor 2 the neck goes from 0.57 to 1.14. Turns do not depend on
// size, and a positive uniform factor leaves normals as they are. Distant meshes sit in the same
// list and are scaled too.
void scaleModel(ModelSpec& s, float factor) {
  for (MeshBuilder& m : s.meshes)
    for (glm::vec3& p : m.positions) p *= factor;
  for (NodeSpec& n : s.nodes) n.position *= factor;
  for (ClipSpec& c : s.clips)
    for (TrackSpec& t : c.tracks)
      for (glm::vec3& p : t.points) p *= factor;
}

}  // namespace modelgen
