#pragma once
// Draws the mesh of the object's MeshFilter with a material. It can be
// switched off on its own (the object and its other components stay).
#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"

namespace eng {

class MeshRenderer : public Behaviour {
 public:
  Material material;
  bool castShadow = false;  // draws a round blob shadow on the ground below
};

}  // namespace eng
