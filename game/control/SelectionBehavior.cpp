#include "game/control/SelectionBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

void SelectionBehavior::ChangeSelectedTarget(eng::Ref<eng::Object>) {}
void SelectionBehavior::ExecuteEscapeSequence() {}
void SelectionBehavior::orderAt(glm::vec2) {}
void SelectionBehavior::onStart() {}
void SelectionBehavior::onUpdate() {}

ENG_COMPONENT(SelectionBehavior, order::Control + 1) {
  t.op("ExecuteEscapeSequence", &SelectionBehavior::ExecuteEscapeSequence);
}
