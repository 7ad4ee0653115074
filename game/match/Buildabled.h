#pragma once
// The placement ghost: follows the pointer over the ground, green where the
// ordered building may stand, red elsewhere.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Material.h"

class Buildabled : public eng::Behaviour {
 public:
  glm::vec3 mouvePos{0};               // pointer on the screen, pixels, read every frame
  eng::LayerMask layerMask{0};         // layers the placement ray may hit (scene)
  bool oldBuildable = true;            // buildable when the colour was last set
  int32_t colliderOK = 0;              // contact reports with ground in a row
  bool navmeshOK = false;              // within 1 unit of the walkable surface
  bool buildable = false;              // navmeshOK and colliderOK above 5
  static inline bool initPos = false;  // set by an order, cleared by the ghost's next frame
  // The ghost's own material: its colour and transparency go to every part of its model.
  eng::Material mat;

  // How far the ray through the pointer looks for ground, world units.
  static constexpr float rayLength = 500;
  // How near the walkable surface the ghost must stand, world units.
  static constexpr float navigationReach = 1;
  // Pointer heights above this share of the screen (the top fifth) leave the ghost where it is.
  static constexpr float topOfScreen = 0.8f;

  void onStart() override;
  void onUpdate() override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  void tint(bool green);
};
