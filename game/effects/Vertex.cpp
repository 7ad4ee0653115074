/*
 * Swaps the object's mesh at start for a copy whose vertex colours come from each vertex's own y.
 */
#include "game/effects/Vertex.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(Vertex, order::Effects) {}

glm::vec4 Vertex::colorAt(float y) {
  const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
  // The clamp keeps the blend between the two ends: y = 0.25 gives (0.75, 0.25, 0, 1), and y = 3
  // gives plain green.
  return red + (green - red) * std::clamp(y, 0.0f, 1.0f);
}

eng::Mesh Vertex::colored(const eng::Mesh& mesh) {
  eng::Mesh out = mesh;
  // One colour per position, also when the source mesh had none.
  out.colors.resize(out.positions.size());
  for (size_t i = 0; i < out.positions.size(); ++i) out.colors[i] = colorAt(out.positions[i].y);
  return out;
}

void Vertex::onStart() {
  eng::MeshFilter* filter = object().get<eng::MeshFilter>();
  if (!filter || !filter->mesh) {
    eng::log("Vertex#no mesh on " + object().path() + ": nothing coloured");
    return;
  }
  filter->mesh = std::make_shared<const eng::Mesh>(colored(*filter->mesh));
}
