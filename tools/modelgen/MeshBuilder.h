#pragma once
// Collects a mesh from simple coloured shapes, in the game's left-handed
// world. Front faces follow the engine's rule: the normal of triangle (a, b, c)
// is cross(b - a, c - a) and points out of the shape. Every shape takes a
// placement matrix `at` (the shape's own origin and axes in the mesh).
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace modelgen {

class MeshBuilder {
 public:
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;  // r g b a in 0..1
  std::vector<uint32_t> indices;  // three per triangle

  // A box of `size`, centred on the origin of `at`; flat faces.
  void box(const glm::mat4& at, glm::vec3 size, glm::vec4 color);
  // A cylinder standing on the origin of `at`, up its y axis; smooth sides, flat caps.
  void cylinder(const glm::mat4& at, float radius, float height, int segments, glm::vec4 color);
  // A cone standing on the origin of `at`, its tip `height` up its y axis; flat faces.
  void cone(const glm::mat4& at, float radius, float height, int segments, glm::vec4 color);
  // A square grid in x-z centred on the origin, `size` wide with `cells` a side,
  // lifted by height(x, z) and coloured by color(x, y, z); smooth, facing up.
  void grid(float size, int cells, const std::function<float(float, float)>& height,
            const std::function<glm::vec4(glm::vec3)>& color);
  // A box of `size` narrowing to `top` (x and z) at its upper face; flat faces.
  void block(const glm::mat4& at, glm::vec3 size, glm::vec2 top, glm::vec4 color);
  // A box from point `from` to point `to`, `thickness` across; flat faces.
  void beam(glm::vec3 from, glm::vec3 to, glm::vec2 thickness, glm::vec4 color);
  // A surface of revolution about the y axis of `at`: `profile` gives (radius, height)
  // from bottom to top, and a point of radius 0 closes it. Faces are flat, each band
  // coloured by paint(segment, band); `lumps` moves every point in or out by up to
  // that fraction of its radius, so rocks look rough.
  using Paint = std::function<glm::vec4(int segment, int band)>;
  void lathe(const glm::mat4& at, const std::vector<glm::vec2>& profile, int segments,
             const Paint& paint, float lumps = 0.0f, uint32_t seed = 0);
  void lathe(const glm::mat4& at, const std::vector<glm::vec2>& profile, int segments,
             glm::vec4 color);
  // A cone without its base, for tusks, horns and spikes whose base is buried.
  void spike(const glm::mat4& at, float radius, float height, int segments, glm::vec4 color);
  // A flat ring between two radii in x-z of `at` (a disc when `inner` is 0), facing up.
  void ring(const glm::mat4& at, float inner, float outer, int segments, glm::vec4 color);

  // Adds a vertex and returns its index.
  uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec4 color);
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  // A flat triangle with its own three vertices.
  void flatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
};

// A number in [-1, 1] that depends only on its arguments, for repeatable roughness.
float noise(uint32_t seed, int a, int b = 0);

// Placement helpers for the `at` argument.
glm::mat4 placeAt(glm::vec3 position);
glm::mat4 placeAt(glm::vec3 position, glm::vec3 eulerDegrees);  // roll z, pitch x, yaw y
// The game's rotation of Euler angles in degrees: roll (z), then pitch (x), then yaw (y).
glm::quat euler(float pitch, float yaw = 0.0f, float roll = 0.0f);

}  // namespace modelgen
