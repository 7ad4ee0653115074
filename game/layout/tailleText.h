#pragma once
// Carries a font size for the scene; no behaviour.
#include <cstdint>

#include "engine/core/Behaviour.h"

class tailleText : public eng::Behaviour {
 public:
  int32_t taillePolice = 14;  // font size, reference units
};
