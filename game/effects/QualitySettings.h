#pragma once
// The game's list of quality settings, by index: a name and the drawing level
// it asks of the engine (eng::Graphics: 1 halves the particles and draws
// textures with hard texel edges, 2 and above draw everything in full).
#include <cstdint>
#include <span>

namespace quality {

struct Setting {
  const char* name;
  int engineLevel;
};

inline constexpr Setting kSettings[] = {
    {"Fastest", 1},
    {"Low", 1},   // what the frame-rate meter drops to on a slow machine
    {"Full", 2},  // what it climbs back to once frames are fast again
};

// Switches the drawing to the setting of that index (out-of-range indexes take the nearest one).
void apply(int32_t index);

}  // namespace quality
