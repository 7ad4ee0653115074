#include "game/layout/CourirMenu.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ExecutionOrder.h"

void CourirMenu::onStart() {}
void CourirMenu::onUpdate() {}

ENG_COMPONENT(CourirMenu, order::Units) {
  t.field("agent", &CourirMenu::agent, "the navigation agent; this object's when empty");
}
