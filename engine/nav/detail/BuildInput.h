#pragma once
// Engine-private. What the navigation mesh is built from: world-space ground
// triangles and the settings, converted to Recast's cell units where needed.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace eng::detail {

struct BuildConfig {
  float cellSize = 0.5f;
  float cellHeight = 0.2f;
  int tileSize = 64;  // cells
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float maxClimb = 0.9f;
  float maxSlope = 45.0f;  // degrees
  int maxAgents = 2048;
  int maxObstacles = 1024;

  float tileWorldSize() const { return static_cast<float>(tileSize) * cellSize; }
  // Settings out of their limits are brought back into them.
  BuildConfig clamped() const;
};

struct BuildGeometry {
  std::vector<float> verts;  // x, y, z per vertex, world space
  std::vector<int> tris;  // three vertex indices per triangle; ground has cross(b - a, c - a).y > 0
  glm::vec3 bmin{0.0f};
  glm::vec3 bmax{0.0f};

  size_t triangleCount() const { return tris.size() / 3; }
  // Appends a triangle as given (the caller keeps upward faces upward).
  void add(glm::vec3 a, glm::vec3 b, glm::vec3 c);
};

}  // namespace eng::detail
