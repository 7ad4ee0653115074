// The pause menu and the rewarded-video offer.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/match/GestionJeu.h"

void GestionJeu::Pause() {
  show(MenuPause, true);
  // No frame time: the match's clocks, the units and the timed sequences stand;
  // the proximity worker keeps its own pace.
  world().time().setTimeScale(0);
}

void GestionJeu::ExitMenuPause() {
  show(MenuPause, false);
  world().time().setTimeScale(1);
  // The tap that closed the menu must not make half of a double tap.
  menuPauseActif = true;
}

void GestionJeu::showVideo() {
  eng::log("showVideo");
  show(panelAds, false);
  if (ads) ads->ShowRewardedVideo();
}

void GestionJeu::BtnClosePanelAds(bool value) {
  show(panelAds, value);
}
