#include "game/match/GestionEtoiles.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"
#include "game/match/MatchState.h"
#include "game/persistence/StoredData.h"

namespace {
constexpr int32_t kVictoryShown = 99;
}

void GestionEtoiles::onUpdate() {
  // Reaches the preference store at the next save, such as the next level's start.
  if (StoredData::maxLevel < MatchState::niveau + 1 && MatchState::fin == kVictoryShown && !ok) {
    StoredData::maxLevel = MatchState::niveau + 1;
    ok = true;
  }
}

ENG_COMPONENT(GestionEtoiles, order::MatchManager) {
  t.field("ok", &GestionEtoiles::ok, "the next level has been unlocked in this scene");
}
