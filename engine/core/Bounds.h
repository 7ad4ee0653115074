#pragma once
// Bounding spheres: what drawing tests against the camera's view instead of
// every triangle.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace eng {

struct Mesh;

struct Sphere {
  glm::vec3 centre{0.0f};  // world units (or the mesh's own space)
  float radius = 0.0f;     // world units, 0 or more
};

// A sphere holding every position of the mesh (its box's middle, out to the
// farthest position); a point at the origin for an empty mesh.
Sphere boundsOf(const Mesh& mesh);
// The sphere through a matrix: still holds everything it held, scaled by the
// matrix's largest axis scale.
Sphere transformed(const Sphere& sphere, const glm::mat4& matrix);

}  // namespace eng
