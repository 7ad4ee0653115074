#include "Ground.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace modelgen {

ModelSpec ground(const GroundShape& shape) {
  const float hills = shape.hills;
  auto height = [hills](float x, float z) {
    return hills * std::sin(x * 0.25f) * std::cos(z * 0.2f) + 0.4f * std::sin((x + z) * 0.15f);
  };
  const glm::vec4 low{0.20f, 0.38f, 0.12f, 1.0f}, high{0.45f, 0.62f, 0.25f, 1.0f};
  const float span = hills + 0.4f;
  auto colour = [&](glm::vec3 p) {
    const float u = std::clamp((p.y + span) / (2.0f * span), 0.0f, 1.0f);
    return glm::mix(low, high, u);
  };
  MeshBuilder m;
  m.grid(shape.size, shape.cells, height, colour);
  ModelSpec s;
  s.addNode({"Terrain", -1, glm::vec3(0.0f), {}, glm::vec3(1.0f), s.addMesh(std::move(m))});
  return s;
}

}  // namespace modelgen
