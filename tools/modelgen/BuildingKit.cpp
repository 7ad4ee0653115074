/*
 * Draws a team banner from simple shapes, and builds a one-node model by running the same drawing
 * function twice and turning both results round before they are stored.
 */
#include "BuildingKit.h"

#include <utility>

namespace modelgen::kit {

void banner(MeshBuilder& m, glm::vec3 foot, float height, glm::vec2 size, glm::vec4 cloth,
            glm::vec4 trim, float side) {
  m.beam(foot + glm::vec3(0, -0.4f, 0), foot + glm::vec3(0, height, 0), {0.14f, 0.14f}, kDarkWood);
  m.spike(placeAt(foot + glm::vec3(0, height, 0)), 0.12f, 0.35f, 4, trim);
  // The cloth starts at the pole's side face, half its 0.14 thickness from the axis: with size.x
  // 1.3 and side 1 the centre is at 0.07 + 0.65 = 0.72, so it spans 0.07 to 1.37.
  const glm::vec3 top = foot + glm::vec3(side * (0.07f + size.x * 0.5f), height - 0.1f, 0);
  m.box(placeAt(top - glm::vec3(0, size.y * 0.5f, 0)), {size.x, size.y, 0.06f}, cloth);
  m.box(placeAt(top - glm::vec3(0, size.y + 0.08f, 0)), {size.x, 0.16f, 0.08f}, trim);
}

namespace {

// A half turn about y: the front drawn toward +z comes to face -z.
void halfTurn(MeshBuilder& m) {
  // Negating two axes is a turn, not a mirroring, so the triangles keep their winding.
  for (glm::vec3& p : m.positions) p = {-p.x, p.y, -p.z};
  for (glm::vec3& n : m.normals) n = {-n.x, n.y, -n.z};
}

}  // namespace

ModelSpec twoMeshes(const std::string& name,
                    const std::function<void(MeshBuilder& m, bool far)>& make) {
  MeshBuilder full, distant;
  make(full, false);
  make(distant, true);
  halfTurn(full);
  halfTurn(distant);
  ModelSpec s;
  NodeSpec node{name, -1, glm::vec3(0.0f), {}, glm::vec3(1.0f), s.addMesh(std::move(full))};
  node.distantMesh = s.addMesh(std::move(distant));
  s.addNode(std::move(node));
  return s;
}

}  // namespace modelgen::kit
