#pragma once
// Soft cloud patterns from layered value noise, seamless at the edges so that
// a texture drawn with an offset or repeated shows no seam.
#include <cstdint>
#include <vector>

namespace texgen {

struct CloudLook {
  int size = 256;                          // pixels a side
  int baseCells = 4;                       // lattice cells a side in the coarsest layer
  int layers = 5;                          // each twice as fine and half as strong as the last
  uint32_t seed = 1;                       // the same seed paints the same clouds
  float dark[3] = {0.10f, 0.11f, 0.13f};   // colour of the thickest fog
  float light[3] = {0.36f, 0.37f, 0.40f};  // colour of its thinnest wisps
};

// size x size RGB pixels, rows from the top as PNG files keep them; opaque.
std::vector<uint8_t> clouds(const CloudLook& look);

}  // namespace texgen
