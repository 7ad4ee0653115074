#pragma once
// Frame order of the engine's own component types, around the game's
// (the game's types use 100 to 999).
namespace eng::order {

inline constexpr int Early = 10;   // before every game component
inline constexpr int Data = 50;    // no per-frame work
inline constexpr int Late = 2000;  // after every game component

}  // namespace eng::order
