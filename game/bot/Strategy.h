#pragma once
// The bot's game plan: an ordinary, sensible match. Peons gather gold and
// wood, more are trained early, Hutes give room before the population is
// full, a SawMill and a Forge unlock the stronger kinds, a mixed army is
// trained, defends the camp and attacks once it is strong, then finishes off
// what stands. One step at a time, from what the player sees.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/bot/BotAction.h"
#include "game/bot/BotView.h"

namespace bot {

// Where the army's attack stands.
enum class Assault { None, Gather, Fight };

// What the plan remembers between steps.
struct PlanMemory {
  Assault attack = Assault::None;
  double attackSince = 0;       // game time the army set out
  double lastArmyOrder = -1e9;  // game time of the last order to the army
  int32_t placeTry = 0;         // which spot round the camp the ghost tries next
  glm::vec2 lastPlace{0};       // the screen point the ghost was led to last
  int32_t trainedArmy = 0;      // army units ordered so far, to mix the kinds
  double lastHute = -1e9;       // game time of the last Hute order
  bool sawMillOrdered = false;
  bool forgeOrdered = false;
  int32_t searched = 0;                 // places round the enemy camp searched so far
  double searchSince = 0;               // game time the army set out for the current one
  int32_t hutes = 0;                    // Hutes ordered so far
  int32_t attackArmy = 0;               // army units the next attack waits for (0: the settings')
  std::vector<glm::vec3> enlisted;      // where army units stood when they joined the group
  std::optional<glm::vec3> enlistLook;  // the unit the camera last went to enlist
  std::vector<std::pair<glm::vec3, double>> workOrders;  // Peons' recent orders: work and time
  std::vector<glm::vec3> badWork;  // mines and trees the Peons could not reach
};

// The plan's tunables, with the values an ordinary game uses.
struct PlanSettings {
  int32_t peons = 12;           // Peons to keep
  int32_t minePeons = 5;        // of them at each camp mine, the others at the wood
  int32_t enoughWood = 300;     // with this much wood in store every Peon goes to the gold
  int32_t attackArmy = 12;      // army units before the first attack
  int32_t attackGrowth = 10;    // ...and how many more after each attack beaten back
  int32_t attackArmyMost = 60;  // ...but never more than this many
  int32_t hutes = 8;            // Hutes the level allows
  int32_t queueLength = 2;      // orders waiting in the training queue at most
  int32_t roomAhead = 3;        // a Hute is built when the room left falls to this
  float defendRadius = 45;      // enemies this close to the camp are fought at once
  float orderEvery = 4;         // seconds between two orders to a busy army
  float stageDistance = 70;     // world units before the enemy camp where the army gathers
  float gatherFor = 60;         // seconds the army waits there for its stragglers at most
};

// Spots round the camp a new building may try, as offsets from the headquarters.
glm::vec3 buildingSpot(int32_t index);

// The next step. `memory` is updated with what the step starts.
BotAction nextStep(const BotView& view, PlanMemory& memory, const PlanSettings& settings = {});

}  // namespace bot
