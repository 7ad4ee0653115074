#include "game/layout/CourirMenu.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ExecutionOrder.h"

namespace {

constexpr glm::vec3 kGoal{-30, 0, 24};
constexpr float kNearGoal = 2;  // closer than this the figure starts again
// Three starts, chosen by a draw of 0-149 in thirds.
constexpr glm::vec3 kStarts[] = {{44, 1, 23}, {69, 5, 61}, {69, 1, 37}};
constexpr int32_t kDrawsPerStart = 50;

}  // namespace

void CourirMenu::onStart() {
  if (!agent) agent = object().get<eng::NavMeshAgent>();
  pos = kGoal;
  if (eng::NavMeshAgent* a = agent.get()) a->setDestination(pos);
}

void CourirMenu::onUpdate() {
  dt += world().time().deltaTime();
  if (dt < 1) return;
  dt -= 1;
  eng::NavMeshAgent* a = agent.get();
  if (!a || a->remainingDistance() >= kNearGoal) return;
  // Off while it jumps, so the agent takes the new place from its object.
  a->setEnabled(false);
  random = eng::Behaviour::random().range_inclusive(0, 149);  // the field hides the stream
  transform().setPosition(kStarts[random / kDrawsPerStart]);
  a->setEnabled(true);
  a->setDestination(pos);
}

ENG_COMPONENT(CourirMenu, order::Units) {
  t.field("agent", &CourirMenu::agent, "the navigation agent; this object's when empty");
}
