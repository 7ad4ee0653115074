#pragma once
// Order of the game's component types in every phase of a frame: the match
// manager first, then units, buildings, selection and camera, the sound
// manager after everything that raises a sound request, the fog of war last.
namespace order {

inline constexpr int MatchManager = 100;
inline constexpr int Units = 200;
inline constexpr int Resources = 250;  // mines, trees and the drop-off
inline constexpr int Buildings = 300;
inline constexpr int Control = 400;  // selection and camera
inline constexpr int Effects = 500;
inline constexpr int Interface = 600;
inline constexpr int Sound = 800;
inline constexpr int Fog = 900;
// Server reports start after the menu has set the version and the match its level.
inline constexpr int Online = 950;
inline constexpr int Persistence = 1000;  // no per-frame work

}  // namespace order
