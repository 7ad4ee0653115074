// The buttons of the village screens and the way into an enemy village.
#include "game/match/GestionJeu.h"

void GestionJeu::attackVillage() {}
void GestionJeu::menuAttack() {}
void GestionJeu::closeMenuAttack() {}
void GestionJeu::fermerVillageName() {}
eng::Sequence GestionJeu::playSoundThenAttack() {
  co_return;
}
