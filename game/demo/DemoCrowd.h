#pragma once
// A crowd for the demo scene: at start it spreads `count` figures over a
// rectangle of ground, each walking the template's round of waypoints moved
// to its own place, so a large crowd stays spread out instead of gathering
// on the few points of the round.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class DemoCrowd : public eng::Behaviour {
 public:
  eng::Template figure;              // template of each figure (with a DemoWalker)
  int32_t count = 0;                 // figures made at start; 0 to 10000
  glm::vec3 areaCenter{0.0f};        // centre of the rectangle they stand in, world units
  glm::vec2 areaSize{20.0f, 20.0f};  // its size along x and z, world units; >= 0

  void onStart() override;
};
