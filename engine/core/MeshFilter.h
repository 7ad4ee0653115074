#pragma once
// Holds the mesh of an object: drawn by the renderer, used by mesh colliders
// and, when the object is marked walkable, by the navigation mesh.
#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"

namespace eng {

class MeshFilter : public Behaviour {
 public:
  MeshPtr mesh;  // shared, never changed in place once set
};

}  // namespace eng
