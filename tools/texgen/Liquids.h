#pragma once
// Sprite sheets of moving liquids: a grid of frames, read from the top row
// down and each row left to right, that loop in time (the last frame leads
// back into the first) and tile in space (each frame repeats without a seam).
#include <cstdint>
#include <vector>

namespace texgen {

struct SheetLook {
  int frame = 128;    // pixels a side of one frame
  int columns = 4;    // frames across the sheet
  int rows = 4;       // frames down the sheet
  uint32_t seed = 1;  // the same seed paints the same sheet
};

// Rippling water: blue-green swell with bright crests that drift and turn.
// RGB rows from the top as PNG files keep them; opaque.
std::vector<uint8_t> waterSheet(const SheetLook& look);

// A green brew boiling: a swirling surface where bubbles swell and burst.
std::vector<uint8_t> brewSheet(const SheetLook& look);

}  // namespace texgen
