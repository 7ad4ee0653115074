#pragma once
// Build settings of the navigation mesh, on any one object of the scene (the
// first enabled one counts). Without it the defaults below serve: a map of up
// to 1000 x 1000 units walked by units of radius 0.5 to 1.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace eng {

class NavMeshSettings : public Behaviour {
 public:
  float cellSize = 0.5f;        // horizontal voxel size, world units; 0.05 to 5
  float cellHeight = 0.2f;      // vertical voxel size, world units; 0.05 to 5
  int32_t tileSize = 64;        // tile side in cells; 8 to 240 (obstacles rebuild whole tiles)
  float agentRadius = 0.5f;     // clearance kept from walls and obstacles, world units; >= 0
  float agentHeight = 2.0f;     // headroom needed, world units; > 0
  float maxClimb = 0.9f;        // highest step walked up, world units; >= 0
  float maxSlope = 45.0f;       // steepest walkable ground, degrees; 0 to 90
  int32_t maxAgents = 2048;     // agents walking at once; 1 to 8192
  int32_t maxObstacles = 1024;  // obstacles cut at once; 1 to 16384
};

}  // namespace eng
