#pragma once
// Holds the mesh of an object: drawn by the renderer, used by mesh colliders
// and, when the object is marked walkable, by the navigation mesh.
#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"

#include <string>

namespace eng {

class MeshFilter : public Behaviour {
 public:
  MeshPtr mesh;  // shared, never changed in place once set
  // A lighter version of `mesh` (fewer triangles, the same place and look from
  // afar), drawn instead of it from `distantFrom` on; or null.
  MeshPtr distantMesh;
  float distantFrom = 0.0f;  // world units from the camera to the mesh's middle; 0: never

  // Scene data may ask for a simple mesh, made at creation: "Cube" (of `size`)
  // or "Plane" (size.x wide, `cells` a side, facing up); empty for none.
  std::string primitive;
  glm::vec3 size{1.0f};
  int32_t cells = 1;
  glm::vec4 color{1.0f};  // vertex colour of the simple mesh

  void onCreate() override;
};

}  // namespace eng
