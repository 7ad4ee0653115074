/*
 * Builds two terrains in the same way: a height function of x and z, a colour function of the
 * finished point, and one MeshBuilder::grid call that samples both at each grid corner. The colour
 * function receives the point with its height already set, so the shading follows the hills.
 */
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
  // The two waves add up to hills + 0.4 at most, which keeps u within 0 to 1: with hills at 1.2, y
  // = -1.6 gives 0 and y = 0 gives 0.5.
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

ModelSpec fieldGround() {
  // Long waves in skewed directions, so no row of hills lines up with the map's edges.
  auto height = [](float x, float z) {
    return 1.0f * std::sin(0.045f * x + 0.6f) * std::cos(0.038f * z - 0.3f) +
           0.5f * std::sin(0.083f * x + 0.061f * z + 1.7f) +
           0.3f * std::sin(-0.071f * x + 0.112f * z + 0.4f) +
           0.15f * std::sin(0.17f * x - 0.13f * z + 2.2f);
  };
  const glm::vec4 hollow{0.20f, 0.40f, 0.13f, 1.0f}, crest{0.36f, 0.58f, 0.21f, 1.0f};
  const glm::vec4 dry{0.50f, 0.58f, 0.25f, 1.0f};
  auto colour = [&](glm::vec3 p) {
    // The four waves could reach 1.95 together, so the clamp holds points beyond 1.8 at the end
    // colours.
    const float u = std::clamp((p.y + 1.8f) / 3.6f, 0.0f, 1.0f);
    // Broad patches of drier grass, unrelated to the hills.
    const float patch = std::sin(0.031f * p.x + 1.3f) * std::sin(0.027f * p.z + 0.4f) +
                        0.5f * std::sin(0.057f * (p.x - p.z));
    // Only positive patches dry the grass: 1.0 mixes in 0.35 of `dry`, and the cap holds larger
    // ones at 0.4.
    const float d = std::clamp(patch * 0.35f, 0.0f, 0.4f);
    const glm::vec4 c = glm::mix(glm::mix(hollow, crest, u), dry, d);
    const float grain = 1.0f + 0.025f * noise(9, static_cast<int>(std::lround(p.x)),
                                              static_cast<int>(std::lround(p.z)));
    return glm::vec4(glm::vec3(c) * grain, 1.0f);
  };
  MeshBuilder m;
  m.grid(200.0f, 100, height, colour);
  return ModelSpec::single("Ground", std::move(m));
}

}  // namespace modelgen
