#pragma once
// A pending proximity request: who asks, for which team, and from where.
#include <cstdint>

#include <glm/vec3.hpp>

struct Demande {
  int32_t ID = -1;
  int32_t numEquipe = -1;
  glm::vec3 position{0};
};
