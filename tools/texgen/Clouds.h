#pragma once
// Soft cloud patterns from layered value noise, seamless at the edges so that
// a texture drawn with an offset or repeated shows no seam.
#include <cstdint>
#include <vector>

namespace texgen {

struct CloudLook {
  int size = 512;       // pixels a side
  int baseCells = 32;   // lattice cells a side in the coarsest layer
  int layers = 4;       // each twice as fine and half as strong as the last
  uint32_t seed = 1;    // the same seed paints the same clouds
  float dark = 0.10f;   // grey of the thickest fog, 0..1
  float light = 0.50f;  // grey of its thinnest wisps, 0..1
};

// size x size grey pixels, rows from the top as PNG files keep them; opaque.
std::vector<uint8_t> clouds(const CloudLook& look);

}  // namespace texgen
