#pragma once
// Colours the vertices of its object's mesh once, from red at height 0 (and
// below) to green at height 1 (and above), in the mesh's own space.
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"

class Vertex : public eng::Behaviour {
 public:
  // The colour of a vertex at local height y.
  static glm::vec4 colorAt(float y);
  // A copy of the mesh with every vertex coloured by its height.
  static eng::Mesh colored(const eng::Mesh& mesh);

  // Replaces the object's mesh by the coloured copy (the shared mesh is never changed).
  void onStart() override;
};
