#pragma once
// A small software rasteriser that draws generated models into button icons:
// an orthographic three-quarter view, a depth buffer, lambert shading of the
// vertex colours, a transparent background and a soft dark outline so that the
// shape reads on any button colour. Drawn supersampled, then averaged down.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace icongen {

struct View {
  float yaw = 0.0f;     // degrees about y; 0 looks along +z (the match camera's way)
  float pitch = 30.0f;  // degrees down from the horizon
  // Fraction of the shape's height, from its top, that is fitted into the icon;
  // below 1 the rest runs off the bottom edge (a figure drawn from the knees up).
  float fitTop = 1.0f;
};

// One model placed in the icon's scene.
struct Placed {
  const modelgen::ModelSpec* model = nullptr;
  glm::mat4 at{1.0f};            // model to scene
  std::set<std::string> hidden;  // nodes left out (with their children), such as carried loads
};

class IconRenderer {
 public:
  int size = 128;        // pixels a side of the written icon
  int supersample = 4;   // drawn at size x supersample, then averaged
  float margin = 0.06f;  // fraction of the side kept clear around the shape
  float outline = 2.0f;  // outline width, pixels of the written icon
  glm::vec4 outlineColor{0.10f, 0.07f, 0.04f, 1.0f};

  // RGBA rows from the top, size x size x 4 bytes, straight (not premultiplied) alpha.
  std::vector<uint8_t> render(const std::vector<Placed>& scene, View view) const;
};

}  // namespace icongen
