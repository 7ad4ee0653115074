/*
 * Decides whether a button can be pressed, by a rule picked with type. onStart finds the button
 * and settles type 107; onUpdate then applies the rules for level buttons, building-dependent
 * buttons and the server button from shared match state and stored progress.
 */
#include "game/layout/positionImage.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ExecutionOrder.h"
#include "game/match/MatchState.h"
#include "game/persistence/StoredData.h"

namespace {

constexpr int32_t kFirstLevelButton = 2;  // level 1 is always open
constexpr int32_t kLastLevelButton = 15;
constexpr int32_t kServerButtonTutorial =
    10;  // the server button waits for the tutorial past this step

}  // namespace

void positionImage::onStart() {
  if (!UIbutton) UIbutton = object().get<eng::Button>();
  // No case in onUpdate covers 107, so this one assignment is all the component does to such a
  // button.
  if (type == 107)
    if (eng::Button* b = UIbutton.get()) b->interactable = true;
}

void positionImage::onUpdate() {
  eng::Button* b = UIbutton.get();
  if (!b) return;
  using S = MatchState;
  if (type >= kFirstLevelButton && type <= kLastLevelButton) {
    // Once unlocked a level stays open; a locked one keeps the scene's state.
    if (StoredData::maxLevel >= type) b->interactable = true;
    return;
  }
  // Unlike the level rule, the building rules assign both ways, so a button is disabled again when
  // its flag clears.
  switch (type) {
    case 103:
      b->interactable = S::sawMillTerminer;
      break;
    case 104:
    case 105:
      b->interactable = S::forgeTerminer;
      break;
    case 106:
      b->interactable = S::forgeTerminer && S::sawMillTerminer;
      break;
    case 108:
      b->interactable = S::chaudronTerminer;
      break;
    case 109:
      b->interactable = S::chaudronTerminer && !S::isVillageStatic;
      break;
    case 200:
      // Step 11 is the first that passes; until then the button keeps the scene's state.
      if (StoredData::uidServer != 0 && StoredData::tutorial > kServerButtonTutorial)
        b->interactable = true;
      break;
    default:
      break;
  }
}

ENG_COMPONENT(positionImage, order::Interface) {
  t.field("type", &positionImage::type, "which rule makes the button usable");
  t.field("UIbutton", &positionImage::UIbutton, "the button; this object's when empty");
}
