/*
 * Builds ground and box meshes in memory and sets up walks over them. A mesh made here goes to
 * addWalkable, which hands it to a MeshFilter beside a NavMeshWalkable, and addAgent puts a walker
 * into the same world. stepUntil then runs frames, while pathLength and flatDistance measure the
 * outcome.
 */
#include "tests/engine/nav/NavScenery.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/MeshFilter.h"
#include "engine/nav/NavMeshWalkable.h"

namespace eng::test {

MeshPtr groundMesh(glm::vec2 size, float cell, const HeightFn& height, const HoleFn& hole) {
  auto mesh = std::make_shared<Mesh>();
  // The cell count is rounded, so a size that is not a multiple of cell ends off centre: 10 by 0.3
  // gives 33 cells, from -5 to 4.9.
  const int nx = static_cast<int>(std::round(size.x / cell));
  const int nz = static_cast<int>(std::round(size.y / cell));
  const float x0 = -size.x * 0.5f, z0 = -size.y * 0.5f;
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      const float x = x0 + i * cell, z = z0 + j * cell;
      mesh->positions.push_back({x, height ? height(x, z) : 0.0f, z});
    }
  auto at = [nx](int i, int j) { return static_cast<uint32_t>(j * (nx + 1) + i); };
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      // A hole drops only the triangles. Its vertices stay, so at() still finds every other
      // corner.
      if (hole && hole(x0 + (i + 0.5f) * cell, z0 + (j + 0.5f) * cell)) continue;
      // Up faces: cross(b - a, c - a).y > 0 with x right and z forward.
      mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
      mesh->indices.insert(mesh->indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
    }
  return mesh;
}

MeshPtr boxMesh(glm::vec3 size) {
  auto mesh = std::make_shared<Mesh>();
  const glm::vec3 h = size * 0.5f;
  // Bits 0, 1 and 2 of k pick the x, y and z side: corner 5 is (h.x, 0, h.z).
  for (int k = 0; k < 8; ++k)
    mesh->positions.push_back(
        {(k & 1) ? h.x : -h.x, (k & 2) ? size.y : 0.0f, (k & 4) ? h.z : -h.z});
  // Entries 0-2 and 1-3 of a row are its two triangles, sharing the middle edge: 0, 1, 4 and 1, 4,
  // 5.
  const uint32_t faces[6][4] = {{0, 1, 4, 5}, {2, 3, 6, 7}, {0, 1, 2, 3},
                                {4, 5, 6, 7}, {0, 2, 4, 6}, {1, 3, 5, 7}};
  const glm::vec3 middle(0.0f, h.y, 0.0f);
  for (const auto& f : faces)
    for (const uint32_t* t : {&f[0], &f[1]}) {
      uint32_t a = t[0], b = t[1], c = t[2];
      const glm::vec3 pa = mesh->positions[a], pb = mesh->positions[b], pc = mesh->positions[c];
      // Wound so that each face looks out of the box.
      if (glm::dot(glm::cross(pb - pa, pc - pa), (pa + pb + pc) / 3.0f - middle) < 0.0f)
        std::swap(b, c);
      mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
  return mesh;
}

Object& addWalkable(World& world, MeshPtr mesh, glm::vec3 position, const std::string& name) {
  Object& o = world.create(name);
  o.transform().setPosition(position);
  o.add<MeshFilter>().mesh = std::move(mesh);
  o.add<NavMeshWalkable>();
  return o;
}

NavMeshAgent& addAgent(World& world, glm::vec3 position, float speed) {
  Object& o = world.create("Walker");
  o.transform().setPosition(position);
  NavMeshAgent& a = o.add<NavMeshAgent>();
  a.speed = speed;
  a.acceleration = 20.0f;
  return a;
}

bool stepUntil(Harness& h, float seconds, const std::function<bool()>& done) {
  // Rounded up to whole frames. With zero seconds nothing is stepped and done() is asked once.
  const int frames = static_cast<int>(std::ceil(seconds / h.frameTime()));
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    h.step();
  }
  return done();
}

float pathLength(const std::vector<glm::vec3>& corners) {
  float length = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

float flatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace eng::test
