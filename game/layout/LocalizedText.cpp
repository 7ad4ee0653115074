#include "game/layout/LocalizedText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"

const std::string& LocalizedText::textFor(int32_t) const {
  return english;
}
void LocalizedText::onStart() {}
void LocalizedText::onUpdate() {}

ENG_COMPONENT(LocalizedText, order::Interface) {
  t.field("english", &LocalizedText::english, "the label in English");
  t.field("french", &LocalizedText::french, "the label in French");
  t.field("spanish", &LocalizedText::spanish, "the label in Spanish");
  t.field("russian", &LocalizedText::russian, "the label in Russian, in Cyrillic");
  t.field("instruction", &LocalizedText::instruction, "the text; this object's when empty");
}
