#pragma once
// The placement ghost: follows the pointer over the ground, green where the
// ordered building may stand, red elsewhere.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"

class Buildabled : public eng::Behaviour {
 public:
  glm::vec3 mouvePos{0};               // pointer on the screen, pixels, read every frame
  eng::LayerMask layerMask{0};         // layers the placement ray may hit (scene)
  bool oldBuildable = true;            // buildable when the colour was last set
  int32_t colliderOK = 0;              // contact reports with ground in a row
  bool navmeshOK = false;              // within 1 unit of the walkable surface
  bool buildable = false;              // navmeshOK and colliderOK above 5
  static inline bool initPos = false;  // set by an order, cleared by the ghost's next frame

  void onStart() override;
  void onUpdate() override;
  void onTriggerStay(eng::Collider& other) override;
};
