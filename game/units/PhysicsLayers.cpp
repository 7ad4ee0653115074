#include "game/units/PhysicsLayers.h"

#include <array>
#include <utility>

#include "engine/physics/Physics.h"

void ignoreMatchLayerPairs(eng::Physics& physics) {
  // Layers 16 to 18 are kept apart too, though no template of ours uses them.
  static constexpr std::array<std::pair<int, int>, 24> pairs{{
      {0, 0},   {2, 0},  {0, 2},  {10, 0},  {11, 0},  {8, 10},  {9, 0},   {0, 9},
      {10, 8},  {9, 11}, {11, 9}, {10, 10}, {11, 11}, {10, 11}, {17, 11}, {11, 17},
      {16, 16}, {16, 8}, {8, 16}, {18, 18}, {18, 9},  {9, 18},  {13, 10}, {13, 11},
  }};
  for (auto [a, b] : pairs) physics.ignoreLayerCollision(a, b);
}
