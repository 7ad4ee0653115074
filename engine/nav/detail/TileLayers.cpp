/*
 * Turns the ground triangles of one tile into packed heightfield layers. The triangles are marked
 * by slope, voxelised into spans, filtered, compacted, eroded by the agent's radius and split into
 * layers, and each layer becomes one blob. Every stage works on the result of the one before, so
 * their order is fixed. The Recast structures are freed on every way out, while the blobs pass to
 * the holder of the output list.
 */
#include "engine/nav/detail/TileLayers.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>
#include <cmath>
#include <memory>

namespace eng::detail {

namespace {

// Recast's objects come from its own allocator and have to go back through the matching free
// function, not delete. One overloaded deleter covers the three kinds used here.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T>
using Owned = std::unique_ptr<T, HeightfieldFree>;

constexpr int kMaxLayersPerTile = 32;

}  // namespace

int tileBorderCells(const BuildConfig& config) {
  return static_cast<int>(std::ceil(config.agentRadius / config.cellSize)) + 3;
}

bool buildTileLayers(const BuildGeometry& geom, const std::vector<int>& tileTris, int tx, int ty,
                     glm::vec3 origin, const BuildConfig& config, dtTileCacheCompressor& comp,
                     std::vector<LayerBlob>& out) {
  // A tile without ground is a success that appends nothing.
  if (tileTris.empty()) return true;
  rcContext ctx(false);
  const float cs = config.cellSize, ch = config.cellHeight;
  // Height rounds up and climb rounds down, so whole cells never allow more than the configuration
  // does. With cells 0.25 high, a height of 1.9 needs 8 cells and a climb of 0.6 allows 2.
  const int walkableHeight = static_cast<int>(std::ceil(config.agentHeight / ch));
  const int walkableClimb = static_cast<int>(std::floor(config.maxClimb / ch));
  const int walkableRadius = static_cast<int>(std::ceil(config.agentRadius / cs));
  const int border = tileBorderCells(config);
  const int size = config.tileSize + 2 * border;
  const float tileWorld = config.tileWorldSize();

  float bmin[3] = {origin.x + tx * tileWorld - border * cs, geom.bmin.y,
                   origin.z + ty * tileWorld - border * cs};
  float bmax[3] = {origin.x + (tx + 1) * tileWorld + border * cs, geom.bmax.y + 1.0f,
                   origin.z + (ty + 1) * tileWorld + border * cs};

  Owned<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, cs, ch)) return false;

  const int nverts = static_cast<int>(geom.verts.size() / 3);
  const int ntris = static_cast<int>(tileTris.size() / 3);
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, config.maxSlope, geom.verts.data(), nverts, tileTris.data(), ntris,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, geom.verts.data(), nverts, tileTris.data(), areas.data(), ntris,
                            *solid, walkableClimb))
    return false;
  // This filter makes low obstacles walkable again, so it runs before the two that take
  // walkability away; run last, it could bring back spans they had removed.
  rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

  Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf))
    return false;
  solid.reset();
  if (walkableRadius > 0 && !rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return false;

  Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
  // Passing the border trims it off, so the layers cover just the tile although erosion saw the
  // cells around it.
  if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, border, walkableHeight, *layers))
    return false;

  for (int i = 0; i < layers->nlayers && i < kMaxLayersPerTile; ++i) {
    const rcHeightfieldLayer& layer = layers->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = ty;
    header.tlayer = i;
    for (int k = 0; k < 3; ++k) {
      header.bmin[k] = layer.bmin[k];
      header.bmax[k] = layer.bmax[k];
    }
    // A span's top is the ground rounded up to a whole cell: take half a cell
    // back, so the mesh lies within half a cell of the ground either way.
    header.bmin[1] -= 0.5f * ch;
    // Both ends move by the same amount, so the height of the box is unchanged.
    header.bmax[1] -= 0.5f * ch;
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    LayerBlob blob;
    const dtStatus status = dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas,
                                                  layer.cons, &blob.data, &blob.size);
    // Blobs of earlier layers stay in the list on failure; they are plain pointers, so the caller
    // must release them.
    if (dtStatusFailed(status)) return false;
    out.push_back(blob);
  }
  return true;
}

}  // namespace eng::detail
