#pragma once
// One unit in the training queue.
#include <cstdint>

struct Entrainement {
  int32_t typePerso = 0;              // unit kind, 0 to 8
  int32_t numeroPerso = 0;            // stored unit number at the order
  int32_t tempsEntraintement = 0;     // ticks left
  int32_t tempsEntraintementMax = 0;  // ticks at the order
};
