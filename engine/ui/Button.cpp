/*
 * Runs a button's bound operations and chooses its tint. The interface system stamps a completed
 * click through notifyClicked, and onInterface takes the stamp and invokes the calls, so they run
 * in the interface pass and not during pointer handling. The held state is not kept here:
 * pressed() asks the system every time.
 */
#include "engine/ui/Button.h"

#include <stdexcept>

#include "engine/core/EngineOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Button::addOnClick(Behaviour& receiver, std::string operation, int32_t argument) {
  const TypeInfo& type = receiver.type();
  if (!type.operation(operation))
    throw std::invalid_argument(type.name + " has no operation " + operation);
  onClick.push_back({Ref<Object>(receiver.object()), type.name, std::move(operation), argument});
}

bool Button::pressed() const {
  const UiSystem* ui = world().service<UiSystem>();
  return ui && ui->pressedButton() == this && ui->pressedButtonUnderPointer();
}

glm::vec4 Button::tint() const {
  if (!interactable) return disabledTint;
  return pressed() ? pressedTint : glm::vec4(1.0f);
}

void Button::onInterface() {
  if (clickFrame_ == 0) return;
  // A stamp that is not from this frame is discarded, so a click whose pass was missed does not
  // fire late.
  const bool due = clickFrame_ == world().time().frameCount();
  clickFrame_ = 0;
  if (!due || !usable()) return;
  const std::vector<ButtonCall> calls = onClick;  // an operation may edit the list
  for (const ButtonCall& call : calls) {
    // Caught one call at a time, so a failing operation does not stop those after it.
    try {
      call.invoke();
    } catch (const std::exception& e) {
      log("Button#onClick failed: " + call.component + "." + call.operation + ": " + e.what());
    }
  }
}

ENG_COMPONENT(Button, order::Late) {
  t.field("interactable", &Button::interactable, "usable; false greys it out and ignores presses");
  t.field("pressedTint", &Button::pressedTint, "multiplies the image's colour while held");
  t.field("disabledTint", &Button::disabledTint, "multiplies the image's colour while greyed");
  t.field("onClick", &Button::onClick, "operations called once per click, in this order");
}

}  // namespace eng
