/*
 * Picks one of four strings by the match state's langue and writes it to the text at start, then
 * again only when a frame finds another langue.
 */
#include "game/layout/LocalizedText.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/layout/Language.h"
#include "game/match/MatchState.h"

// Returns a reference to one of this component's own strings, so it holds only as long as the
// component does.
const std::string& LocalizedText::textFor(int32_t langue) const {
  const std::string* chosen = &english;
  switch (languageOf(langue)) {
    case Language::French:
      chosen = &french;
      break;
    case Language::Russian:
      chosen = &russian;
      break;
    case Language::Spanish:
      chosen = &spanish;
      break;
    case Language::English:
      break;
  }
  // With langue 2 and an empty russian entry this gives english; if english is empty as well, the
  // label is empty.
  return chosen->empty() ? english : *chosen;
}

void LocalizedText::onStart() {
  if (!instruction) instruction = object().get<eng::Text>();
  shownLangue_ = MatchState::langue;
  if (eng::Text* t = instruction.get()) t->text = textFor(shownLangue_);
}

void LocalizedText::onUpdate() {
  if (MatchState::langue == shownLangue_) return;
  shownLangue_ = MatchState::langue;
  if (eng::Text* t = instruction.get()) t->text = textFor(shownLangue_);
}

ENG_COMPONENT(LocalizedText, order::Interface) {
  t.field("english", &LocalizedText::english, "the label in English");
  t.field("french", &LocalizedText::french, "the label in French");
  t.field("spanish", &LocalizedText::spanish, "the label in Spanish");
  t.field("russian", &LocalizedText::russian, "the label in Russian, in Cyrillic");
  t.field("instruction", &LocalizedText::instruction, "the text; this object's when empty");
}
