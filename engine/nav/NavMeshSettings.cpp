/*
 * Publishes the build settings under their field names. The ranges in the texts are not enforced
 * here: Navigation copies the values and clamps the copy when it builds the mesh, so a change made
 * later waits for the next rebuild.
 */
#include "engine/nav/NavMeshSettings.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

ENG_COMPONENT(NavMeshSettings, order::Data) {
  t.field("cellSize", &NavMeshSettings::cellSize, "horizontal voxel size, world units, 0.05 to 5");
  t.field("cellHeight", &NavMeshSettings::cellHeight,
          "vertical voxel size, world units, 0.05 to 5");
  // With the defaults a tile is 64 x 0.5 = 32 world units wide.
  t.field("tileSize", &NavMeshSettings::tileSize, "tile side in cells, 8 to 240");
  t.field("agentRadius", &NavMeshSettings::agentRadius, "clearance from walls, world units");
  t.field("agentHeight", &NavMeshSettings::agentHeight, "headroom needed, world units");
  t.field("maxClimb", &NavMeshSettings::maxClimb, "highest step walked up, world units");
  t.field("maxSlope", &NavMeshSettings::maxSlope, "steepest walkable ground, degrees, 0 to 90");
  t.field("maxAgents", &NavMeshSettings::maxAgents, "agents walking at once, 1 to 8192");
  t.field("maxObstacles", &NavMeshSettings::maxObstacles, "obstacles cut at once, 1 to 16384");
}

}  // namespace eng
