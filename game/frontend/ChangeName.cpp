#include "game/frontend/ChangeName.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"

std::string ChangeName::cleanName(const std::string&) {
  return {};
}
void ChangeName::OpenKeyboard() {}
void ChangeName::keyboardMethod() {}
void ChangeName::onStart() {}
void ChangeName::onUpdate() {}

ENG_COMPONENT(ChangeName, order::Interface) {
  t.field("inverse", &ChangeName::inverse, "opacity change per frame of the blinking placeholder");
  t.op("OpenKeyboard", &ChangeName::OpenKeyboard);
}
