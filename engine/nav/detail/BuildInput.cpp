/*
 * Brings build settings into workable ranges and collects ground triangles, three fresh vertices
 * each, with a running bounding box.
 */
#include "engine/nav/detail/BuildInput.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace eng::detail {

namespace {
// NaN and both infinities become lo, since std::clamp would hand a NaN straight back.
float clampTo(float v, float lo, float hi) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}
}  // namespace

BuildConfig BuildConfig::clamped() const {
  BuildConfig c = *this;
  c.cellSize = clampTo(cellSize, 0.05f, 5.0f);
  c.cellHeight = clampTo(cellHeight, 0.05f, 5.0f);
  c.tileSize = std::clamp(tileSize, 8, 240);
  c.agentRadius = clampTo(agentRadius, 0.0f, 50.0f);
  c.agentHeight = clampTo(agentHeight, c.cellHeight, 100.0f);
  c.maxClimb = clampTo(maxClimb, 0.0f, 50.0f);
  c.maxSlope = clampTo(maxSlope, 0.0f, 90.0f);
  c.maxAgents = std::clamp(maxAgents, 1, 8192);
  c.maxObstacles = std::clamp(maxObstacles, 1, 16384);
  // A tile and its border must fit the tile cache's byte-sized layers.
  c.agentRadius = std::min(c.agentRadius, c.cellSize * 60.0f);
  // With radius and cell size both 0.5 the border is 1 + 3 = 4 cells, so a tile may have up to
  // 247; a border of 63 leaves 129.
  const int border = static_cast<int>(std::ceil(c.agentRadius / c.cellSize)) + 3;
  c.tileSize = std::min(c.tileSize, 255 - 2 * border);
  return c;
}

void BuildGeometry::add(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const int first = static_cast<int>(verts.size() / 3);
  for (const glm::vec3& p : {a, b, c}) {
    verts.insert(verts.end(), {p.x, p.y, p.z});
    // The first vertex seeds the box; otherwise the zero defaults would stretch it to the world
    // origin.
    if (first == 0 && verts.size() == 3) bmin = bmax = p;
    bmin = glm::min(bmin, p);
    bmax = glm::max(bmax, p);
  }
  tris.insert(tris.end(), {first, first + 1, first + 2});
}

}  // namespace eng::detail
