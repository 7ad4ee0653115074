#pragma once
// The latest proximity answer for one requester: the opponent chosen and
// where it was registered; -1 and the origin when there was none.
#include <cstdint>

#include <glm/vec3.hpp>

struct Reponse {
  int32_t ID = -1;  // the requester
  int32_t numeroAdversaire = -1;
  glm::vec3 position{0};
};
