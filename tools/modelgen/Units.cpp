#include "Units.h"

#include "Figure.h"
#include "MeshBuilder.h"
#include "OrcKit.h"
#include "Props.h"
#include "Tint.h"

namespace modelgen {
namespace {

// Where a fist holds things, in the arm's space, and the club's grip: pointing
// forward and a little down, so the arm's swing does the rest; dying, it lies along the arm.
const glm::vec3 kFist{0, -0.59f, 0.02f};
const glm::quat kGrip = euler(107.0f);
const glm::quat kDropped = euler(180.0f);
const glm::quat kUpright = glm::quat(1, 0, 0, 0);

Outfit dressed(const OrcColours& team, Top top, Headwear headwear, float bulk) {
  Outfit o;
  o.colours = team;
  o.top = top;
  o.headwear = headwear;
  o.bulk = bulk;
  return o;
}

// Adds shapes to the torso, near and far.
template <typename Shapes>
void onTorso(ModelSpec& s, Shapes shapes) {
  NodeSpec& body = s.nodes[nodeIndex(s, "Orc006")];
  shapes(s.meshes[body.mesh], false);
  shapes(s.meshes[body.distantMesh], true);
}

}  // namespace

ModelSpec peon(const OrcColours& team) {
  Outfit o = dressed(team, Top::Tunic, Headwear::Topknot, 0.95f);
  o.colours.skin = {0.45f, 0.62f, 0.27f, 1.0f};
  ModelSpec s = orcBody(o);
  const glm::vec4 apron = tone(team.leather, 1.15f);
  onTorso(s, [&](MeshBuilder& m, bool) {
    m.box(placeAt({0, 0.0f, 0.185f}), {0.34f, 0.5f, 0.03f}, apron);  // a worker's leather apron
  });
  wield(s, "ArmR", peonAxe(), kFist, kGrip, kDropped);
  attach(s, "Orc006", goldSack(), {0, 0.3f, -0.12f});
  attach(s, "Orc006", woodBundle(), {0, 0.68f, -0.04f});
  scaleModel(s, 0.92f);
  return s;
}

ModelSpec warrior(const OrcColours& team) {
  ModelSpec s = orcBody(dressed(team, Top::Tunic, Headwear::Mohawk, 1.05f));
  wield(s, "ArmR", battleAxe(), kFist, kGrip, kDropped);
  return s;
}

ModelSpec archer(const OrcColours& team) {
  Outfit o = dressed(team, Top::Tunic, Headwear::Headband, 0.88f);
  o.colours.leather = {0.30f, 0.36f, 0.18f, 1.0f};  // a hunter's green leathers
  ModelSpec s = orcBody(o);
  // Side-on to the target: the bow comes up and the right hand takes the
  // string by 0.25 s, draws it out past the shoulder by 0.55 s and looses at
  // 0.6 s, the hand flying back.
  const glm::vec3 hips(0, kHipHeight, 0), zero(0), side(0, 45, 0), look(0, -40, 0);
  const glm::vec3 aim(-90, -45, 0), stance(-8, 0, 0), back(6, 0, 0);
  const glm::vec3 string(-90, -70, 0), drawn(-95, 45, 0), loosed(-80, 95, 0);
  replaceClip(s, poseClip("Shoot", {{0.0f, hips, zero, zero, zero, zero, zero, zero},
                                    {0.25f, hips, side, look, aim, string, stance, back},
                                    {0.55f, hips, side, look, aim, drawn, stance, back},
                                    {0.6f, hips, side, look, aim, drawn, stance, back},
                                    {0.67f, hips, side, look, aim, loosed, stance, back},
                                    {0.8f, hips, side, look, aim, loosed, stance, back},
                                    {1.0f, hips, zero, zero, zero, zero, zero, zero}}));
  carryUpright(s, "ArmL", bow(), kFist, kUpright);
  attach(s, "Orc006", quiver(), {0.02f, 0.38f, -0.14f});
  return s;
}

ModelSpec brut(const OrcColours& team) {
  Outfit o = dressed(team, Top::Bare, Headwear::Mohawk, 1.32f);
  o.colours.skin = {0.30f, 0.48f, 0.18f, 1.0f};
  ModelSpec s = orcBody(o);
  wield(s, "ArmR", spikedClub(), kFist, kGrip, kDropped);
  scaleModel(s, 1.12f);
  return s;
}

ModelSpec gort(const OrcColours& team) {
  Outfit o = dressed(team, Top::Tunic, Headwear::Horns, 1.22f);
  o.colours.skin = {0.40f, 0.47f, 0.36f, 1.0f};  // old and grey
  o.colours.accent = tone(team.accent, 0.85f);
  ModelSpec s = orcBody(o);
  wield(s, "ArmR", maul(), kFist, kGrip, kDropped);
  scaleModel(s, 1.4f);
  return s;
}

ModelSpec tank(const OrcColours& team) {
  ModelSpec s = orcBody(dressed(team, Top::Armour, Headwear::Helmet, 1.15f));
  wield(s, "ArmR", mace(team.tunic), kFist, kGrip, kDropped);
  // On the forearm, facing forward, so the camera sees it from the front and from above.
  attach(s, "ArmL", shield(team.tunic, team.accent), {0, -0.4f, 0.12f}, euler(-10.0f));
  scaleModel(s, 1.05f);
  return s;
}

ModelSpec spy(const OrcColours& team) {
  Outfit o = dressed(team, Top::Cloak, Headwear::Hood, 0.86f);
  o.cloth =
      tone(team.tunic, 0.38f) + glm::vec4(0.04f, 0.04f, 0.04f, 0);  // the side's colour, darkened
  o.colours.skin = {0.30f, 0.44f, 0.22f, 1.0f};
  ModelSpec s = orcBody(o);
  wield(s, "ArmR", dagger(), kFist, kGrip, kDropped);
  return s;
}

ModelSpec mage(const OrcColours& team) {
  Outfit o = dressed(team, Top::Robe, Headwear::Hat, 0.9f);
  o.cloth = {0.30f, 0.16f, 0.42f, 1.0f};
  ModelSpec s = orcBody(o);
  carryUpright(s, "ArmR", staff(), kFist + glm::vec3(0, 0, 0.04f), kUpright);
  return s;
}

ModelSpec kaz(const OrcColours& team) {
  Outfit o = dressed(team, Top::Tunic, Headwear::Topknot, 0.92f);
  o.colours.skin = {0.55f, 0.64f, 0.25f, 1.0f};
  ModelSpec s = orcBody(o);
  // Lying across its shoulders, wider than it is: the keg is what the camera sees.
  attach(s, "Orc006", keg(), {0, 0.7f, -0.08f}, euler(0, 0, 90));
  carryUpright(s, "ArmR", torch(), kFist, euler(15.0f));
  scaleModel(s, 0.9f);
  return s;
}

}  // namespace modelgen
