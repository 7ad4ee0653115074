#include "MeshBuilder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace modelgen {
namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec3 point(const glm::mat4& at, glm::vec3 p) {
  return glm::vec3(at * glm::vec4(p, 1.0f));
}

glm::vec3 direction(const glm::mat4& at, glm::vec3 n) {
  return glm::normalize(glm::transpose(glm::inverse(glm::mat3(at))) * n);
}

}  // namespace

glm::quat euler(float pitch, float yaw, float roll) {
  const glm::quat qx = glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::mat4 placeAt(glm::vec3 position) {
  return glm::translate(glm::mat4(1.0f), position);
}

glm::mat4 placeAt(glm::vec3 position, glm::vec3 eulerDegrees) {
  return placeAt(position) * glm::mat4_cast(euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
}

uint32_t MeshBuilder::vertex(glm::vec3 p, glm::vec3 n, glm::vec4 color) {
  positions.push_back(p);
  normals.push_back(n);
  colors.push_back(color);
  return static_cast<uint32_t>(positions.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::flatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  triangle(vertex(a, n, color), vertex(b, n, color), vertex(c, n, color));
}

void MeshBuilder::box(const glm::mat4& at, glm::vec3 size, glm::vec4 color) {
  const glm::vec3 h = size * 0.5f;
  // Each face: outward normal n and edges u, v with cross(u, v) = n.
  struct Face {
    glm::vec3 n, u, v;
  } faces[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Face& f : faces) {
    const glm::vec3 c = f.n * h, u = f.u * h, v = f.v * h;
    const glm::vec3 n = direction(at, f.n);
    const uint32_t i0 = vertex(point(at, c - u - v), n, color);
    const uint32_t i1 = vertex(point(at, c + u - v), n, color);
    const uint32_t i2 = vertex(point(at, c + u + v), n, color);
    const uint32_t i3 = vertex(point(at, c - u + v), n, color);
    triangle(i0, i1, i2);
    triangle(i0, i2, i3);
  }
}

void MeshBuilder::cylinder(const glm::mat4& at, float radius, float height, int segments,
                           glm::vec4 color) {
  const glm::vec3 bottomCentre = point(at, {0, 0, 0}), topCentre = point(at, {0, height, 0});
  for (int k = 0; k < segments; ++k) {
    const float a0 = 2.0f * kPi * k / segments, a1 = 2.0f * kPi * (k + 1) / segments;
    const glm::vec3 r0(std::cos(a0), 0, std::sin(a0)), r1(std::cos(a1), 0, std::sin(a1));
    const glm::vec3 b0 = point(at, r0 * radius), b1 = point(at, r1 * radius);
    const glm::vec3 t0 = point(at, r0 * radius + glm::vec3(0, height, 0));
    const glm::vec3 t1 = point(at, r1 * radius + glm::vec3(0, height, 0));
    const glm::vec3 n0 = direction(at, r0), n1 = direction(at, r1);
    const uint32_t i0 = vertex(b0, n0, color), i1 = vertex(b1, n1, color);
    const uint32_t i2 = vertex(t1, n1, color), i3 = vertex(t0, n0, color);
    triangle(i0, i3, i2);
    triangle(i0, i2, i1);
    flatTriangle(topCentre, t1, t0, color);
    flatTriangle(bottomCentre, b0, b1, color);
  }
}

void MeshBuilder::cone(const glm::mat4& at, float radius, float height, int segments,
                       glm::vec4 color) {
  const glm::vec3 tip = point(at, {0, height, 0}), centre = point(at, {0, 0, 0});
  for (int k = 0; k < segments; ++k) {
    const float a0 = 2.0f * kPi * k / segments, a1 = 2.0f * kPi * (k + 1) / segments;
    const glm::vec3 b0 = point(at, glm::vec3(std::cos(a0), 0, std::sin(a0)) * radius);
    const glm::vec3 b1 = point(at, glm::vec3(std::cos(a1), 0, std::sin(a1)) * radius);
    flatTriangle(b0, tip, b1, color);
    flatTriangle(centre, b0, b1, color);
  }
}

void MeshBuilder::grid(float size, int cells, const std::function<float(float, float)>& height,
                       const std::function<glm::vec4(glm::vec3)>& color) {
  const uint32_t first = static_cast<uint32_t>(positions.size());
  const float step = size / cells, start = -size * 0.5f;
  const int side = cells + 1;
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const float x = start + i * step, z = start + j * step;
      const glm::vec3 p(x, height(x, z), z);
      vertex(p, glm::vec3(0.0f), color(p));
    }
  auto at = [&](int i, int j) { return first + static_cast<uint32_t>(j * side + i); };
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      triangle(a, c, b);  // cross(c - a, b - a) points up
      triangle(a, d, c);
    }
  // Smooth normals: area-weighted face normals of the grid's own triangles.
  const size_t firstIndex = indices.size() - static_cast<size_t>(cells) * cells * 6;
  for (size_t k = firstIndex; k < indices.size(); k += 3) {
    const glm::vec3 pa = positions[indices[k]], pb = positions[indices[k + 1]],
                    pc = positions[indices[k + 2]];
    const glm::vec3 n = glm::cross(pb - pa, pc - pa);
    for (int m = 0; m < 3; ++m) normals[indices[k + m]] += n;
  }
  for (size_t v = first; v < positions.size(); ++v) normals[v] = glm::normalize(normals[v]);
}

}  // namespace modelgen
