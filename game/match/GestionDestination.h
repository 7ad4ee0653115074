#pragma once
// A unit waiting for leave to set a new path destination.
#include <cstdint>

struct GestionDestination {
  int32_t ID = -1;
  bool actif = false;  // granted by the frame loop
};
