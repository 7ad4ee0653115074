#pragma once
// What the orc unit kinds share: a body dressed to an outfit, props worn or
// held, and a change of size. Every kind keeps the jointed figure's nodes
// ("Orc006" the body, "Head", "ArmL", "ArmR", "LegL", "LegR") and its six clips,
// and the torso, head and arms have lighter distant meshes.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "ModelSpec.h"
#include "Orc.h"

namespace modelgen {

// What covers the torso, which is what the match camera sees most of.
enum class Top {
  Tunic,   // the team's tunic with shoulder pads
  Bare,    // bare chest, the team's kilt and crossed straps
  Armour,  // iron plates over the team's tabard
  Cloak,   // a dark cloak under the team's short cape
  Robe,    // the team's robe down to the ankles
};

enum class Headwear { Mohawk, Topknot, Helmet, Hood, Hat, Horns, Headband };

struct Outfit {
  OrcColours colours;  // skin, the team's tunic and accent, leather, boots
  Top top = Top::Tunic;
  Headwear headwear = Headwear::Mohawk;
  float bulk = 1.0f;                           // breadth of chest, shoulders and arms
  glm::vec4 cloth{0.16f, 0.14f, 0.15f, 1.0f};  // cloak, hood or hat
};

ModelSpec orcBody(const Outfit& outfit);

// A prop's meshes near and far; its own origin is where it is held or fixed.
struct Prop {
  std::string name;
  MeshBuilder full, distant;
};

// The index of the node of that name; throws when there is none.
int nodeIndex(const ModelSpec& s, const std::string& name);

// Fixes a prop to a node at `at` (in that node's space), turned by `turn`; no clip moves it.
int attach(ModelSpec& s, const std::string& parent, Prop prop, glm::vec3 at,
           glm::quat turn = glm::quat(1, 0, 0, 0));

// A weapon gripped at `grip` in a hand; every clip keys it so that none inherits
// another's pose, and in "Death" it swings to `dropped` as the body falls.
int wield(ModelSpec& s, const std::string& hand, Prop prop, glm::vec3 at, glm::quat grip,
          glm::quat dropped);

// A staff, a bow or a torch, kept at `tilt` to the body however the arm swings
// (it turns against the arm at each of the arm's keys); in "Death" it falls with the arm.
int carryUpright(ModelSpec& s, const std::string& hand, Prop prop, glm::vec3 at, glm::quat tilt);

// Puts `clip` in place of the clip of the same name; before any prop is added, since
// held props key every clip.
void replaceClip(ModelSpec& s, ClipSpec clip);

// Scales the whole model about its origin (meshes, node positions, moves of clips).
void scaleModel(ModelSpec& s, float factor);

}  // namespace modelgen
