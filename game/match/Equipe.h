#pragma once
// One entry of a team registry: a live unit or building and where it last was.
#include <cstdint>

#include <glm/vec3.hpp>

struct Equipe {
  int32_t ID = -1;  // the owner's object identifier
  glm::vec3 position{0};
  bool actif = true;  // takes part in target search
};
