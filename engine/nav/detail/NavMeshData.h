#pragma once
// Engine-private. One built navigation mesh and everything that lives on it:
// the tiled Detour mesh, the tile cache that recuts it around obstacles, a
// query with a node pool large enough to plan across the whole map, and the
// crowd that moves the agents.
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/detail/BuildInput.h"
#include "engine/nav/detail/PassThroughCompressor.h"
#include "engine/nav/detail/TileFinisher.h"

namespace eng::detail {

class NavMeshData {
 public:
  static constexpr int kPlanNodes = 65535;  // the most a Detour node pool holds

  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Builds every tile; null, with the reason in error, when no walkable
  // ground comes out or a library call fails.
  static std::unique_ptr<NavMeshData> build(const BuildGeometry& geom, const BuildConfig& config,
                                            std::string& error);

  const BuildConfig& config() const { return config_; }
  dtNavMesh& mesh() { return *mesh_; }
  dtNavMeshQuery& query() { return *query_; }
  const dtNavMeshQuery& query() const { return *query_; }
  dtCrowd& crowd() { return *crowd_; }
  const dtQueryFilter& filter() const { return filter_; }
  int polygonCount() const;

  // The nearest polygon within the box of those half extents, 0 when none;
  // onMesh gets the nearest point on it.
  dtPolyRef nearest(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& onMesh) const;

  // Obstacle boxes, turned about y; cut by the next update(). 0 when full.
  dtObstacleRef addBox(glm::vec3 center, glm::vec3 halfExtents, float yawRadians);
  void removeBox(dtObstacleRef ref);
  // Rebuilds the tiles that obstacle changes touch; true when any changed.
  bool update();

  // Scratch space for planning on the main thread, so that a plan's buffers
  // are made once per mesh and not kept by every agent.
  std::vector<dtPolyRef>& scratchPolys() { return scratchPolys_; }
  std::vector<float>& scratchPoints() { return scratchPoints_; }

 private:
  NavMeshData() = default;

  BuildConfig config_;
  PassThroughCompressor compressor_;
  TileFinisher finisher_;
  dtTileCacheAlloc alloc_;
  dtQueryFilter filter_;
  dtNavMesh* mesh_ = nullptr;
  dtTileCache* cache_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  bool changesPending_ = false;
  std::vector<dtPolyRef> scratchPolys_;
  std::vector<float> scratchPoints_;
};

inline glm::vec3 toVec(const float* p) {
  return {p[0], p[1], p[2]};
}

}  // namespace eng::detail
