/*
 * Completes each mesh tile as the tile cache builds it: it sets polygon areas and flags, then adds
 * a detail mesh so that heights follow the ground between polygon corners. For the heights,
 * process() unpacks the tile's layer from the cache, and addDetail() samples it into three member
 * vectors that the Detour parameters then point to. attach() has to come first, or only the areas
 * and flags are set. The vectors are reused, so each tile overwrites the last one's detail.
 */
#include "engine/nav/detail/TileFinisher.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng::detail {

namespace {
constexpr float kSampleCells = 6.0f;  // ground checked about this many cells apart
constexpr int kMaxVerts = 250;        // Detour counts a polygon's detail in bytes
constexpr int kMaxTris = 96;          // each agent's height lookup walks these
constexpr unsigned char kNoHeight = 0xff;

// Height at (s, t) of the flat pieces of an n-step grid of heights g over a
// triangle, grid point (i, j) at g[j * (n + 1) + i], s + t <= n.
float interpolate(const std::vector<float>& g, int n, float s, float t) {
  auto at = [&](int i, int j) { return g[static_cast<size_t>(j * (n + 1) + i)]; };
  // At s = n this gives i = n and j = 0, so the lookup stays inside the grid.
  const int i = std::min(static_cast<int>(s), n), j = std::min(static_cast<int>(t), n - i);
  // On the long edge the point is itself a grid point, and its neighbours would lie outside the
  // triangle.
  if (i + j >= n) return at(i, j);
  const float ds = s - static_cast<float>(i), dt = t - static_cast<float>(j);
  if (ds + dt <= 1.0f)
    return at(i, j) + ds * (at(i + 1, j) - at(i, j)) + dt * (at(i, j + 1) - at(i, j));
  // The upper half of the square, measured from its far corner. The split runs from (i + 1, j) to
  // (i, j + 1), the same one the triangles are cut along in addDetail.
  return at(i + 1, j + 1) + (1.0f - ds) * (at(i, j + 1) - at(i + 1, j + 1)) +
         (1.0f - dt) * (at(i + 1, j) - at(i + 1, j + 1));
}
}  // namespace

void TileFinisher::attach(dtTileCache* cache, dtTileCacheCompressor* compressor) {
  cache_ = cache;
  compressor_ = compressor;
}

void TileFinisher::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                           unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    const bool walkable = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
    polyAreas[i] = walkable ? kWalkableArea : DT_TILECACHE_NULL_AREA;
    polyFlags[i] = walkable ? kWalkFlag : 0;
  }
  if (!cache_) return;
  // The parameters carry heights only at polygon corners; the height of each cell is in the
  // compressed layer.
  const dtCompressedTile* tile = cache_->getTileAt(params->tileX, params->tileY, params->tileLayer);
  if (!tile || !tile->data) return;
  dtTileCacheLayer* layer = nullptr;
  if (dtStatusFailed(
          dtDecompressTileCacheLayer(&alloc_, compressor_, tile->data, tile->dataSize, &layer)))
    return;
  addDetail(*params, *layer);
  dtFreeTileCacheLayer(&alloc_, layer);
  // Borrowed pointers: they hold until the next addDetail call, and Detour copies the data into
  // the tile before then.
  params->detailMeshes = meshes_.data();
  params->detailVerts = verts_.data();
  params->detailVertsCount = static_cast<int>(verts_.size() / 3);
  params->detailTris = tris_.data();
  params->detailTriCount = static_cast<int>(tris_.size() / 4);
  // Queries find polygons by boxes; the tree's boxes hold the detail heights.
  params->buildBvTree = true;
}

// Each polygon is fanned into triangles and each of those cut into a grid of
// smaller ones whose new corners take the ground height of their cell.
void TileFinisher::addDetail(const dtNavMeshCreateParams& params, const dtTileCacheLayer& layer) {
  meshes_.clear();
  verts_.clear();
  tris_.clear();
  const float cs = params.cs, ch = params.ch;
  const int w = layer.header->width, h = layer.header->height;
  const glm::vec3 origin(params.bmin[0], params.bmin[1], params.bmin[2]);
  // The clamp matters on the far edge, where x = w * cs would fall in cell w. A height of 10 with
  // ch 0.2 lies 2.0 above the origin; a cell without ground keeps the point's own height.
  auto groundAt = [&](glm::vec3 p) {
    const int cx = std::clamp(static_cast<int>(std::floor((p.x - origin.x) / cs)), 0, w - 1);
    const int cz = std::clamp(static_cast<int>(std::floor((p.z - origin.z) / cs)), 0, h - 1);
    const unsigned char height = layer.heights[cx + cz * w];
    return height == kNoHeight ? p.y : origin.y + static_cast<float>(height) * ch;
  };

  for (int p = 0; p < params.polyCount; ++p) {
    // Each polygon takes nvp * 2 entries, the second half holding neighbour data, hence the
    // stride.
    const unsigned short* poly = &params.polys[static_cast<size_t>(p) * params.nvp * 2];
    int nv = 0;
    while (nv < params.nvp && poly[nv] != DT_TILECACHE_NULL_IDX) ++nv;
    const unsigned int vertBase = static_cast<unsigned int>(verts_.size() / 3);
    const unsigned int triBase = static_cast<unsigned int>(tris_.size() / 4);
    std::vector<glm::vec3> corner(static_cast<size_t>(nv));
    // The polygon's own corners go in first and in order, as Detour expects: local indices 0 to nv
    // - 1 mean the polygon's vertices.
    for (int k = 0; k < nv; ++k) {
      const unsigned short* v = &params.verts[poly[k] * 3];
      corner[k] = origin + glm::vec3(v[0] * cs, v[1] * ch, v[2] * cs);
      verts_.insert(verts_.end(), {corner[k].x, corner[k].y, corner[k].z});
    }
    const int fans = std::max(1, nv - 2);
    int most = 1;  // grid steps a fan triangle may have within the limits
    // Tests the next step count: n steps make n * n triangles and (n + 1)(n + 2) / 2 points a fan.
    // Six corners give 4 fans and stop at 4 steps, as 5 would need 100 triangles; a lone triangle
    // reaches 9.
    while ((most + 1) * (most + 1) * fans <= kMaxTris &&
           nv + fans * (most + 2) * (most + 3) / 2 <= kMaxVerts)
      ++most;
    const float tolerance = std::max(0.3f, 1.5f * ch);
    for (int t = 1; t + 1 < nv; ++t) {
      const glm::vec3 a = corner[0], b = corner[t], c = corner[t + 1];
      auto point = [&](int i, int j, int steps) {
        return a + (b - a) * (static_cast<float>(i) / steps) +
               (c - a) * (static_cast<float>(j) / steps);
      };
      auto heights = [&](int steps) {
        std::vector<float> g(static_cast<size_t>((steps + 1) * (steps + 1)), 0.0f);
        for (int j = 0; j <= steps; ++j)
          for (int i = 0; i + j <= steps; ++i) {
            // Corners keep the mesh height because the finished detail reuses the polygon's
            // vertices there.
            const bool isCorner = (i == 0 || i == steps) && (j == 0 || j == steps);
            const glm::vec3 q = point(i, j, steps);
            g[static_cast<size_t>(j * (steps + 1) + i)] = isCorner ? q.y : groundAt(q);
          }
        return g;
      };
      // The ground checked on a fine grid; the fewest steps that follow it.
      auto flat = [](glm::vec3 u, glm::vec3 v) {
        return glm::distance(glm::vec2(u.x, u.z), glm::vec2(v.x, v.z));
      };
      const float longest = std::max({flat(a, b), flat(b, c), flat(c, a)});
      // With 0.5 cells samples lie about 3 units apart, so a longest edge of 10 gives 4 steps, if
      // most allows it.
      const int fine =
          std::clamp(static_cast<int>(std::ceil(longest / (kSampleCells * cs))), 1, most);
      const std::vector<float> truth = heights(fine);
      int n = 1;
      // When no coarser grid follows the ground, the loop ends with n equal to fine.
      for (; n < fine; ++n) {
        const std::vector<float> g = heights(n);
        bool follows = true;
        for (int j = 0; j <= fine && follows; ++j)
          for (int i = 0; i + j <= fine && follows; ++i) {
            // Rescales a fine grid point to coarse steps: i = 2 of 4 becomes 1 when n is 2.
            const float s2 = static_cast<float>(i) * n / fine,
                        t2 = static_cast<float>(j) * n / fine;
            follows = std::abs(interpolate(g, n, s2, t2) -
                               truth[static_cast<size_t>(j * (fine + 1) + i)]) <= tolerance;
          }
        if (follows) break;
      }
      // Local index of grid point (i, j): a + (b - a) i/n + (c - a) j/n.
      std::vector<int> index(static_cast<size_t>((n + 1) * (n + 1)), -1);
      // Makes each grid point once and remembers its index. The fan's three corners map to polygon
      // vertices 0, t and t + 1 instead of new ones.
      auto at = [&](int i, int j) -> int {
        int& slot = index[static_cast<size_t>(j * (n + 1) + i)];
        if (slot >= 0) return slot;
        if (i == 0 && j == 0) return slot = 0;
        if (i == n && j == 0) return slot = t;
        if (i == 0 && j == n) return slot = t + 1;
        glm::vec3 q =
            a + (b - a) * (static_cast<float>(i) / n) + (c - a) * (static_cast<float>(j) / n);
        q.y = groundAt(q);
        verts_.insert(verts_.end(), {q.x, q.y, q.z});
        return slot = static_cast<int>(verts_.size() / 3 - vertBase) - 1;
      };
      // An edge is on the polygon's rim when it lies on a rim edge of the fan.
      const bool rimAB = t == 1, rimAC = t + 2 == nv;
      auto rim = [&](int i0, int j0, int i1, int j1) {
        return (j0 == 0 && j1 == 0 && rimAB) || (i0 == 0 && i1 == 0 && rimAC) ||
               (i0 + j0 == n && i1 + j1 == n);
      };
      auto add = [&](int i0, int j0, int i1, int j1, int i2, int j2) {
        // Two bits an edge, in the order of the corners.
        unsigned char flags = 0;
        if (rim(i0, j0, i1, j1)) flags |= DT_DETAIL_EDGE_BOUNDARY << 0;
        if (rim(i1, j1, i2, j2)) flags |= DT_DETAIL_EDGE_BOUNDARY << 2;
        if (rim(i2, j2, i0, j0)) flags |= DT_DETAIL_EDGE_BOUNDARY << 4;
        tris_.insert(tris_.end(), {static_cast<unsigned char>(at(i0, j0)),
                                   static_cast<unsigned char>(at(i1, j1)),
                                   static_cast<unsigned char>(at(i2, j2)), flags});
      };
      // Every step yields an upright triangle and, off the long edge, an inverted one: n = 3 gives
      // 6 + 3 = 9.
      for (int j = 0; j < n; ++j)
        for (int i = 0; i + j < n; ++i) {
          add(i, j, i + 1, j, i, j + 1);
          if (i + j + 1 < n) add(i + 1, j, i + 1, j + 1, i, j + 1);
        }
    }
    // First vertex, vertex count, first triangle, triangle count.
    meshes_.insert(meshes_.end(),
                   {vertBase, static_cast<unsigned int>(verts_.size() / 3) - vertBase, triBase,
                    static_cast<unsigned int>(tris_.size() / 4) - triBase});
  }
}

}  // namespace eng::detail
