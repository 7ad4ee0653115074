/*
 * Steps a label through a fixed list of messages, one for each call of NextMessage.
 */
#include "game/demo/DemoPanel.h"

#include <array>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"

namespace {
constexpr std::array<const char*, 4> kMessages = {"The tribe is awake", "Peons to the mine!",
                                                  "Wood for the huts", "The enemy is near"};
}

void DemoPanel::NextMessage() {
  // The remainder wraps the index: from 3, (3 + 1) % 4 gives 0. As shown starts at 0, the first
  // call shows the second message.
  shown = (shown + 1) % static_cast<int32_t>(kMessages.size());
  if (label) label->text = kMessages[static_cast<size_t>(shown)];
}

ENG_COMPONENT(DemoPanel, order::Interface) {
  t.field("label", &DemoPanel::label, "the text the button changes");
  t.op("NextMessage", &DemoPanel::NextMessage);
}
