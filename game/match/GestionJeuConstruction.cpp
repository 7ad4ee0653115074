// Construction: orders paid at once, the placement ghost, the confirm, the
// construction menu, the camera's flight home and demolition.
#include "game/match/GestionJeu.h"

void GestionJeu::construireHute() {}
void GestionJeu::construireSawMill() {}
void GestionJeu::construireTower() {}
void GestionJeu::construireForge() {}
void GestionJeu::construireChaudron() {}
void GestionJeu::construire(int32_t) {}
void GestionJeu::ConfirmBuild() {}
void GestionJeu::inverserMenuConstruction() {}
void GestionJeu::inverserMenuOrc() {}
void GestionJeu::returnVillage() {}
void GestionJeu::deleteBatiment() {}
