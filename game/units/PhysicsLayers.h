#pragma once
// The physics layers of the match, as assets/layers.json names them, and the
// layer pairs that never meet. A side's projectiles pass through that side's
// own units and buildings (an arrow is born inside its archer), through
// scenery on the default layer and through each other; they meet the other
// side and the ground.
namespace eng {
class Physics;
}

namespace layer {

inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Team1 = 8;         // the player's units and buildings
inline constexpr int Team2 = 9;         // the enemy's units and buildings
inline constexpr int Projectile1 = 10;  // arrows and fireballs of the player's side
inline constexpr int Projectile2 = 11;  // arrows and fireballs of the enemy's side
inline constexpr int Ground = 12;       // the ground buildings stand on
inline constexpr int Placement = 13;    // the placement ghost: meets all but projectiles

}  // namespace layer

// Switches off the pairs of layers that never meet in a match (the match's
// start calls it).
void ignoreMatchLayerPairs(eng::Physics& physics);
