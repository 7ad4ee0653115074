#pragma once
// Triangle mesh data shared by drawing, physics colliders and the walkable
// ground of navigation. Positions are in the owning object's local space.
// Front faces: the normal of triangle (a, b, c) is cross(b - a, c - a), so an
// upward-facing ground triangle has a normal with y > 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct Mesh {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // empty, or one per position
  std::vector<glm::vec4> colors;   // empty, or one per position (r, g, b, a in 0..1)
  std::vector<glm::vec2> uvs;      // empty, or one per position
  std::vector<uint32_t> indices;   // three per triangle

  size_t triangleCount() const { return indices.size() / 3; }
  // Fills normals from the triangles (smooth: averaged at shared positions).
  void computeNormals();
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace eng
