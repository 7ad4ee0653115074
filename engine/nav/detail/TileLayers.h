#pragma once
// Engine-private. Recast's half of the build: the ground of one tile becomes
// heightfield layers, packed for the tile cache (which builds the polygons
// from them, again whenever an obstacle changes).
#include <vector>

#include "engine/nav/detail/BuildInput.h"

struct dtTileCacheCompressor;

namespace eng::detail {

struct LayerBlob {
  unsigned char* data = nullptr;  // from dtAlloc; the tile cache takes it over
  int size = 0;
};

// Rasterises the triangles of tileTris (vertex indices into geom.verts, three
// a triangle) for tile (tx, ty) of a grid starting at origin, and appends one
// blob per layer. False when Recast fails (out of memory).
bool buildTileLayers(const BuildGeometry& geom, const std::vector<int>& tileTris, int tx, int ty,
                     glm::vec3 origin, const BuildConfig& config, dtTileCacheCompressor& comp,
                     std::vector<LayerBlob>& out);

// Cells added around a tile so that walls just outside it still erode it.
int tileBorderCells(const BuildConfig& config);

}  // namespace eng::detail
