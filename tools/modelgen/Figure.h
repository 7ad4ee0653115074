#pragma once
// The jointed figure: body, head, two arms and two legs as separate nodes,
// about 1.8 tall with its feet at y = 0, facing +z. Its clips turn the joints:
// "Idle", "Run", "Attack", "Shoot", "Spellcast" and "Death" (ends lying on its back).
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace modelgen {

struct FigureColours {
  glm::vec4 skin{0.36f, 0.55f, 0.24f, 1.0f};
  glm::vec4 cloth{0.45f, 0.30f, 0.17f, 1.0f};
  glm::vec4 team{0.75f, 0.15f, 0.12f, 1.0f};  // belt and shoulder pads: which side it fights for
  glm::vec4 boots{0.22f, 0.15f, 0.10f, 1.0f};
};

ModelSpec figure(const FigureColours& colours);

}  // namespace modelgen
