#pragma once
// The two sides' colours where the game draws them itself (the minimap's
// dots); the models carry the same pair from tools/modelgen. Chosen so that
// they stay apart for red-green colour blindness too.
#include <glm/vec4.hpp>

namespace teamcolours {

inline constexpr glm::vec4 kPlayer{0.35f, 0.6f, 1.0f, 1.0f};  // blue
inline constexpr glm::vec4 kEnemy{1.0f, 0.55f, 0.05f, 1.0f};  // orange

}  // namespace teamcolours
