#pragma once
// A crowd over the demo's ground, to see what many figures cost to draw:
// `count` figures at random spots of a square around the object, each walking
// among a few points near where it starts, so the crowd stays spread out.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class DemoCrowd : public eng::Behaviour {
 public:
  eng::Template figure;     // template of one figure (with a DemoWalker)
  int32_t count = 1000;     // figures placed at start, 0 or more
  float halfSize = 100.0f;  // half the side of the square they stand in, world units
  float reach = 8.0f;       // farthest waypoint from a figure's start, world units
  int32_t waypoints = 3;    // points each figure walks among, 1 or more

  void onStart() override;
};
