#pragma once
// Keeps a selection indicator flat on sloped ground.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"
#include "engine/physics/RaycastHit.h"

class SelectedIndicatorBehavior : public eng::Behaviour {
 public:
  std::optional<eng::RaycastHit> target;  // this frame's downward hit
  eng::LayerMask IgnoreLayerMask{0};      // layers the downward ray ignores (scene)

  void onUpdate() override;
};
