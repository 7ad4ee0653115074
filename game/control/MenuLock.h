#pragma once
// The menu lock of the match controls: while a training or building menu, the
// building panel or the end of the match owns the screen, taps and drags do
// not reach the map, and the selection stays empty.
#include "game/match/MatchState.h"

namespace control {

inline bool menuLockHolds() {
  return MatchState::menuConstructionActif || MatchState::menuOrcActif ||
         MatchState::AfficherInfoBatiment || MatchState::fin > 90;
}

}  // namespace control
