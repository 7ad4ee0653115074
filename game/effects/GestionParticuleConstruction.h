#pragma once
// Keeps the dust of a building under construction on the ground while the
// building rises out of it: every frame the object's world height is set to 0,
// its horizontal place kept.
#include "engine/core/Behaviour.h"

class GestionParticuleConstruction : public eng::Behaviour {
 public:
  void onUpdate() override;
};
