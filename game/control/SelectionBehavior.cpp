#include "game/control/SelectionBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"
#include "game/match/GestionJeu.h"

void SelectionBehavior::ChangeSelectedTarget(eng::Ref<eng::Object>) {}
void SelectionBehavior::ExecuteEscapeSequence() {}
void SelectionBehavior::orderAt(glm::vec2) {}
void SelectionBehavior::onStart() {
  startCamera();
}

void SelectionBehavior::onUpdate() {
  // Menu lock: a menu, the building panel or the end of the match takes the touches.
  if (GestionJeu::menuConstructionActif || GestionJeu::menuOrcActif ||
      GestionJeu::AfficherInfoBatiment || GestionJeu::fin > 90)
    return;
  // Tap timing, then dt.
  if (moveCamera()) {
    targetEnabled = false;
    return;
  }
  targetEnabled = true;
  // Adoption, pointer ray, taps and presses, orders.
}

ENG_COMPONENT(SelectionBehavior, order::Control + 1) {
  t.op("ExecuteEscapeSequence", &SelectionBehavior::ExecuteEscapeSequence);
}
