#pragma once
// Hangs its object under the fog plane (the object named "FogOfWar") at start,
// keeping where it stands in the world.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

class FogObject : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> toto;  // the fog plane, found by name at start; empty without one

  void onStart() override;
};
