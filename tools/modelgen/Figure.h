#pragma once
// The jointed figure: body, head, two arms and two legs as separate nodes,
// about 1.8 tall with its feet at y = 0, facing +z. Its clips turn the joints:
// "Idle", "Run", "Attack", "Shoot", "Spellcast" and "Death" (ends lying on its back).
#include <initializer_list>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace modelgen {

struct FigureColours {
  glm::vec4 skin{0.36f, 0.55f, 0.24f, 1.0f};
  glm::vec4 cloth{0.45f, 0.30f, 0.17f, 1.0f};
  glm::vec4 team{0.75f, 0.15f, 0.12f, 1.0f};  // belt and shoulder pads: which side it fights for
  glm::vec4 boots{0.22f, 0.15f, 0.10f, 1.0f};
};

// The plain figure the engine's tests load.
ModelSpec figure(const FigureColours& colours);

// What a figure is made of. Each mesh is in its joint's space: the body's origin
// is the hips (0.95 up), a limb hangs down -y from its joint, the front is +z.
struct FigureParts {
  std::string bodyName = "Body";
  MeshBuilder body, head, armL, armR, legL, legR;
  glm::vec3 neck{0, 0.6f, 0};            // from the hips
  glm::vec3 shoulderR{0.33f, 0.55f, 0};  // from the hips; the left one mirrors it
  glm::vec3 hipR{0.13f, 0, 0};
  // How far the hips rise in the run when the legs pass each other and when they are spread.
  float runLiftPassing = 0.05f, runLiftSpread = 0.0f;
};

// The nodes and clips around the parts, in the order the plain figure has them:
// body, head, left arm, right arm, left leg, right leg.
ModelSpec rig(FigureParts parts);

// The hips' height over the feet when standing.
constexpr float kHipHeight = 0.95f;

// One key of a figure's clip: the hips' position and each joint's Euler angles
// (pitch, yaw, roll in degrees; see rig() for which way each turns).
struct PoseKey {
  float time;  // seconds
  glm::vec3 hips;
  glm::vec3 body, head, armL, armR, legL, legR;
};

// A clip keying all six joints of a figure made by rig() (its first six nodes).
ClipSpec poseClip(const char* name, std::initializer_list<PoseKey> keys);

}  // namespace modelgen
