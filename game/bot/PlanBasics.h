#pragma once
// What both of the bot's plans (the match and the tutorial) know and do the
// same way: the prices shown on the buttons, a button's press, and distances
// on the ground.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/bot/BotAction.h"
#include "game/bot/BotView.h"

namespace bot {

// Building kinds as the build menu orders them.
constexpr int32_t kHute = 1, kSawMill = 2, kForge = 4;

struct Cost {
  int32_t gold, wood;
};
// By unit kind (TypePerso 0..8) and by building kind (1..5), as the menus' buttons show them.
constexpr Cost kUnitCost[9] = {{75, 0},     {200, 0}, {135, 20},  {400, 20}, {1000, 100},
                               {2250, 100}, {225, 0}, {2400, 50}, {2000, 50}};
constexpr Cost kBuildingCost[6] = {{0, 0}, {180, 50}, {205, 50}, {250, 60}, {205, 50}, {300, 150}};

inline bool affords(const BotView& v, Cost c) {
  return v.gold >= c.gold && v.wood >= c.wood;
}

inline BotAction press(const eng::UiRect& r) {
  BotAction a;
  a.kind = Act::Press;
  a.button = r;
  return a;
}

// Distance along the ground (x and z), world units.
inline float flat(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

inline std::optional<glm::vec3> nearestPoint(const std::vector<glm::vec3>& points, glm::vec3 to) {
  std::optional<glm::vec3> best;
  for (const glm::vec3& p : points)
    if (!best || flat(p, to) < flat(*best, to)) best = p;
  return best;
}

}  // namespace bot
