/*
 * Turns ground triangles into a tiled Detour mesh that can be recut around obstacle boxes. The
 * build sorts triangles by tile, turns each tile into layers, stores those in the tile cache and
 * lets the cache cut the mesh tiles; the query and the crowd are then set up on that mesh. Later
 * obstacle changes are only queued in the cache and noted in changesPending_, and the mesh follows
 * when update() works the queue off. Adding or removing a box can run that update early when the
 * queue is full.
 */
#include "engine/nav/detail/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <utility>

#include "engine/nav/detail/TileLayers.h"

namespace eng::detail {

namespace {

// 5 gives 8, while 0 and 1 both give 1.
unsigned int nextPow2(unsigned int v) {
  unsigned int p = 1;
  while (p < v) p <<= 1;
  return p;
}

int log2Of(unsigned int pow2) {
  int bits = 0;
  while ((1u << bits) < pow2) ++bits;
  return bits;
}

// Crowd avoidance settings, from cheap (0) to thorough (3).
void setAvoidance(dtCrowd& crowd) {
  // Starts from the crowd's own set 0, so the fields not assigned below keep Detour's defaults.
  dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
  const unsigned char levels[4][3] = {{5, 1, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  for (int i = 0; i < 4; ++i) {
    p.velBias = 0.5f;
    p.adaptiveDivs = levels[i][0];
    p.adaptiveRings = levels[i][1];
    p.adaptiveDepth = levels[i][2];
    crowd.setObstacleAvoidanceParams(i, &p);
  }
}

}  // namespace

// The crowd and the query point into the mesh, so the mesh goes last. Detour's free functions
// accept null, which lets build() drop a half-made object at any of its early returns.
NavMeshData::~NavMeshData() {
  dtFreeCrowd(crowd_);
  dtFreeNavMeshQuery(query_);
  dtFreeTileCache(cache_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMeshData> NavMeshData::build(const BuildGeometry& geom,
                                                const BuildConfig& requested, std::string& error) {
  const BuildConfig config = requested.clamped();
  if (geom.triangleCount() == 0) {
    error = "no walkable geometry";
    return nullptr;
  }
  const float tileWorld = config.tileWorldSize();
  const glm::vec3 origin = geom.bmin;
  // Rounded up so the far edge is covered: 100 units over 32-unit tiles give 4. The minimum of 1
  // keeps a tile for geometry with no extent along an axis.
  const int tw = std::max(1, static_cast<int>(std::ceil((geom.bmax.x - origin.x) / tileWorld)));
  const int th = std::max(1, static_cast<int>(std::ceil((geom.bmax.z - origin.z) / tileWorld)));

  // Each triangle goes to every tile its bounds (with the border) touch.
  const float pad = tileBorderCells(config) * config.cellSize;
  // Being ordered by tile, the map also decides the order of blobs below, where the layers of one
  // tile end up side by side.
  std::map<std::pair<int, int>, std::vector<int>> tileTris;
  for (size_t t = 0; t < geom.triangleCount(); ++t) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &geom.verts[static_cast<size_t>(geom.tris[t * 3 + k]) * 3];
      lo[0] = std::min(lo[0], v[0]);
      hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]);
      hi[1] = std::max(hi[1], v[2]);
    }
    // With 32-unit tiles and a pad of 2, a triangle from x = 30 to 31 past the origin reaches
    // floor(33 / 32) = 1, so it goes to tiles 0 and 1. Without the pad, tile 1 would miss ground
    // that lies in its border.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - pad - origin.x) / tileWorld)));
    const int x1 =
        std::min(tw - 1, static_cast<int>(std::floor((hi[0] + pad - origin.x) / tileWorld)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo[1] - pad - origin.z) / tileWorld)));
    const int z1 =
        std::min(th - 1, static_cast<int>(std::floor((hi[1] + pad - origin.z) / tileWorld)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        auto& list = tileTris[{x, z}];
        // Stores the three vertex indices themselves, so each list is a triangle list over the
        // shared vertices.
        list.insert(list.end(), &geom.tris[t * 3], &geom.tris[t * 3] + 3);
      }
  }

  std::unique_ptr<NavMeshData> data(new NavMeshData());
  data->config_ = config;
  std::vector<std::pair<std::pair<int, int>, LayerBlob>> blobs;
  // Until the cache takes them over, the layer buffers belong to this function, so each early
  // return with blobs in hand must call this first.
  auto freeBlobs = [&blobs] {
    for (auto& b : blobs) dtFree(b.second.data);
    blobs.clear();
  };
  for (auto& [tile, tris] : tileTris) {
    std::vector<LayerBlob> layers;
    const bool ok = buildTileLayers(geom, tris, tile.first, tile.second, origin, config,
                                    data->compressor_, layers);
    // Collected before ok is looked at, so that layers made before a failure are freed as well.
    for (LayerBlob& b : layers) blobs.push_back({tile, b});
    if (!ok) {
      freeBlobs();
      error = "Recast failed on a tile (out of memory?)";
      return nullptr;
    }
  }
  if (blobs.empty()) {
    error = "no walkable ground in the geometry";
    return nullptr;
  }

  // Tile and polygon references share 22 bits; the other 10 count rebuilds.
  const unsigned int maxTiles = nextPow2(static_cast<unsigned int>(blobs.size()));
  const int tileBits = log2Of(maxTiles);
  if (tileBits > 14) {
    freeBlobs();
    error = "too many tiles; raise the tile size";
    return nullptr;
  }
  dtNavMeshParams meshParams{};
  meshParams.orig[0] = origin.x;
  meshParams.orig[1] = origin.y;
  meshParams.orig[2] = origin.z;
  meshParams.tileWidth = tileWorld;
  meshParams.tileHeight = tileWorld;
  meshParams.maxTiles = static_cast<int>(maxTiles);
  // 100 layers round up to 128 slots, which take 7 bits and leave 15, or 32768 polygons a tile. At
  // the limit of 14 bits there are still 8 left, or 256 polygons.
  meshParams.maxPolys = 1 << (22 - tileBits);
  data->mesh_ = dtAllocNavMesh();
  if (!data->mesh_ || dtStatusFailed(data->mesh_->init(&meshParams))) {
    freeBlobs();
    error = "Detour could not make the mesh";
    return nullptr;
  }

  dtTileCacheParams cacheParams{};
  cacheParams.orig[0] = origin.x;
  cacheParams.orig[1] = origin.y;
  cacheParams.orig[2] = origin.z;
  cacheParams.cs = config.cellSize;
  cacheParams.ch = config.cellHeight;
  cacheParams.width = config.tileSize;
  cacheParams.height = config.tileSize;
  cacheParams.walkableHeight = config.agentHeight;
  cacheParams.walkableRadius = config.agentRadius;
  cacheParams.walkableClimb = config.maxClimb;
  cacheParams.maxSimplificationError = 1.3f;
  cacheParams.maxTiles = static_cast<int>(maxTiles);
  cacheParams.maxObstacles = config.maxObstacles;
  data->cache_ = dtAllocTileCache();
  if (!data->cache_ || dtStatusFailed(data->cache_->init(&cacheParams, &data->alloc_,
                                                         &data->compressor_, &data->finisher_))) {
    freeBlobs();
    error = "Detour could not make the tile cache";
    return nullptr;
  }
  // Must come before the tiles are built below: the finisher reads each layer back from the cache
  // and adds no height detail while it has none.
  data->finisher_.attach(data->cache_, &data->compressor_);
  for (size_t i = 0; i < blobs.size(); ++i) {
    LayerBlob& b = blobs[i].second;
    // With this flag the cache frees the buffer, but only once it has accepted the tile; after a
    // failure it is still ours to free.
    if (dtStatusFailed(data->cache_->addTile(b.data, b.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
      dtFree(b.data);
    b.data = nullptr;
  }
  // buildNavMeshTilesAt builds all the layers of a grid square, so one entry a square is enough.
  // std::unique drops only adjacent repeats, which suffices because blobs kept the map's order.
  blobs.erase(std::unique(blobs.begin(), blobs.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              blobs.end());
  for (auto& b : blobs)
    data->cache_->buildNavMeshTilesAt(b.first.first, b.first.second, data->mesh_);

  data->query_ = dtAllocNavMeshQuery();
  if (!data->query_ || dtStatusFailed(data->query_->init(data->mesh_, kPlanNodes))) {
    error = "Detour could not make a query";
    return nullptr;
  }
  data->filter_.setIncludeFlags(kWalkFlag);
  data->filter_.setExcludeFlags(0);
  data->crowd_ = dtAllocCrowd();
  // The largest agent radius the crowd is prepared for: 0.5 gives 2, and 1.5 gives 3.
  const float crowdRadius = std::max(2.0f, config.agentRadius * 2.0f);
  if (!data->crowd_ || !data->crowd_->init(config.maxAgents, crowdRadius, data->mesh_)) {
    error = "Detour could not make the crowd";
    return nullptr;
  }
  *data->crowd_->getEditableFilter(0) = data->filter_;
  setAvoidance(*data->crowd_);
  // Layers can exist and still yield no polygon, so the finished mesh is what gets counted.
  if (data->polygonCount() == 0) {
    error = "no walkable ground in the geometry";
    return nullptr;
  }
  return data;
}

int NavMeshData::polygonCount() const {
  // The const pointer picks Detour's public getTile; the non-const overload is private.
  const dtNavMesh* mesh = mesh_;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header)
      count += tile->header->polyCount;
  return count;
}

namespace {
// The nearest point of every polygon whose box meets the search box, kept
// only when it lies inside the search box itself (Detour's own nearest-polygon
// query clamps a box above a tile onto its top and finds ground far below).
// As in Detour, ground right under the point within a climb counts as reached.
class NearestInBox : public dtPolyQuery {
 public:
  NearestInBox(const dtNavMeshQuery& query, glm::vec3 point, glm::vec3 half, float climb)
      : query_(query), point_(point), half_(half), climb_(climb) {}
  // Detour may deliver the polygons in several batches, so the best one so far is kept in members
  // between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      glm::vec3 p;
      bool over = false;
      if (dtStatusFailed(
              query_.closestPointOnPoly(refs[i], glm::value_ptr(point_), glm::value_ptr(p), &over)))
        continue;
      const glm::vec3 d = glm::abs(p - point_);
      if (d.x > half_.x || d.y > half_.y || d.z > half_.z) continue;
      const float rise = std::max(0.0f, d.y - climb_);
      // With a climb of 0.9, a polygon 0.5 straight below scores 0 and one 2.0 below scores 1.1
      // squared, or 1.21, so it loses to one lying 1.0 to the side.
      const float dist = over ? rise * rise : glm::dot(d, d);
      // bestDistance means nothing until best is set, hence the first test. On a tie the polygon
      // found first stays.
      if (!best || dist < bestDistance) {
        best = refs[i];
        bestPoint = p;
        bestDistance = dist;
      }
    }
  }
  dtPolyRef best = 0;
  glm::vec3 bestPoint{0.0f};

 private:
  const dtNavMeshQuery& query_;
  glm::vec3 point_, half_;
  float climb_;
  float bestDistance = 0.0f;
};
}  // namespace

// onMesh is left untouched when nothing is found.
dtPolyRef NavMeshData::nearest(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& onMesh) const {
  NearestInBox search(*query_, point, halfExtents, config_.maxClimb);
  if (dtStatusFailed(query_->queryPolygons(glm::value_ptr(point), glm::value_ptr(halfExtents),
                                           &filter_, &search)))
    return 0;
  if (search.best) onMesh = search.bestPoint;
  return search.best;
}

// The box is only queued here, and the mesh stays as it was until update(). A full request queue
// is emptied and the call tried once more; other failures, such as no free obstacle slot, return 0
// at once.
dtObstacleRef NavMeshData::addBox(glm::vec3 center, glm::vec3 halfExtents, float yawRadians) {
  const float c[3] = {center.x, center.y, center.z};
  const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  dtObstacleRef ref = 0;
  dtStatus status = cache_->addBoxObstacle(c, h, yawRadians, &ref);
  if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
    // Each accepted request sets changesPending_, which is what lets this call do work instead of
    // returning straight away.
    update();  // the request queue was full
    status = cache_->addBoxObstacle(c, h, yawRadians, &ref);
  }
  if (dtStatusFailed(status)) return 0;
  changesPending_ = true;
  return ref;
}

// Queued like addBox, with the same single retry; a zero reference is ignored.
void NavMeshData::removeBox(dtObstacleRef ref) {
  if (!ref) return;
  dtStatus status = cache_->removeObstacle(ref);
  if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
    update();
    status = cache_->removeObstacle(ref);
  }
  if (dtStatusSucceed(status)) changesPending_ = true;
}

// Costs one test when nothing is pending. Otherwise it blocks until the cache reports itself up to
// date, fails, or the loop's limit is reached.
bool NavMeshData::update() {
  if (!changesPending_) return false;
  changesPending_ = false;
  bool upToDate = false;
  // One tile a call; a few thousand calls cover the largest obstacle batch.
  for (int i = 0; i < 100000 && !upToDate; ++i)
    if (dtStatusFailed(cache_->update(0.0f, mesh_, &upToDate))) break;
  return true;
}

}  // namespace eng::detail
