#include "engine/core/Primitives.h"

#include <algorithm>

namespace eng::primitives {

MeshPtr box(glm::vec3 size, glm::vec4 color) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cube";
  const glm::vec3 h = size * 0.5f;
  // Each face: its normal and two axes (u, v) with cross(u, v) = normal, so
  // the quad (0, u+v, u) ... turns the front face outward.
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const glm::vec3 faces[6][3] = {{x, y, z},  {-x, z, y}, {y, z, x},
                                 {-y, x, z}, {z, x, y},  {-z, y, x}};
  for (const auto& f : faces) {
    const glm::vec3 n = f[0], u = f[1], v = f[2];
    const auto base = static_cast<uint32_t>(m->positions.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners) {
      m->positions.push_back((n + u * c.x + v * c.y) * h);
      m->normals.push_back(n);
      m->colors.push_back(color);
      m->uvs.push_back((c + 1.0f) * 0.5f);
    }
    // cross(b - a, c - a) must point along n: with a = -u-v, b = +u-v, c = +u+v
    // that is cross(2u, 2u+2v) = 4 cross(u, v) = 4n.
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return m;
}

MeshPtr plane(float size, int cells, glm::vec4 color) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  cells = std::max(cells, 1);
  const float step = size / static_cast<float>(cells), start = -size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      m->positions.push_back({start + x * step, 0.0f, start + z * step});
      m->normals.push_back({0, 1, 0});
      m->colors.push_back(color);
      m->uvs.push_back({static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    }
  const auto row = static_cast<uint32_t>(cells + 1);
  for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
    for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
      const uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
      // cross((0,0,1), (1,0,1)) points up: a, c, d then a, d, b.
      m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
    }
  return m;
}

}  // namespace eng::primitives
