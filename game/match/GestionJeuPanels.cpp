// The pause menu and the rewarded-video offer.
#include "game/match/GestionJeu.h"

void GestionJeu::Pause() {}
void GestionJeu::ExitMenuPause() {}
void GestionJeu::showVideo() {}
void GestionJeu::BtnClosePanelAds(bool) {}
