#pragma once
// The square of the ground a minimap shows, and the mapping between world
// points and its pixels: pixel (0, 0) is the bottom left, world +x runs to the
// right and world +z up, as the match camera looks at the map.
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct MinimapArea {
  glm::vec2 centre{0.0f};  // world x and z of the square's middle
  float side = 1.0f;       // world units across, above 0
  int pixels = 1;          // texels across the minimap's texture, at least 1

  // The continuous pixel position of a world point (x, z); may lie outside [0, pixels).
  glm::vec2 toPixel(glm::vec3 world) const {
    const glm::vec2 fromCorner = glm::vec2(world.x, world.z) - (centre - glm::vec2(side / 2));
    return fromCorner * (static_cast<float>(pixels) / side);
  }
  // The texel holding a world point; false when the point lies off the square.
  bool texelOf(glm::vec3 world, int& x, int& y) const {
    const glm::vec2 p = toPixel(world);
    if (!(p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(pixels) &&
          p.y < static_cast<float>(pixels)))
      return false;
    x = static_cast<int>(p.x);
    y = static_cast<int>(p.y);
    return true;
  }
  // The ground point (y 0) at a fraction (0..1 across, 0..1 up) of the square.
  glm::vec3 toWorld(glm::vec2 fraction) const {
    const glm::vec2 p = centre + (fraction - glm::vec2(0.5f)) * side;
    return {p.x, 0.0f, p.y};
  }
  // The ground point at the middle of a texel.
  glm::vec3 texelCentre(int x, int y) const {
    return toWorld((glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) /
                   static_cast<float>(pixels));
  }
};
