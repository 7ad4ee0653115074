// The tutorial of level 1: its instructions and the display of its steps.
#include "game/match/GestionJeu.h"

void GestionJeu::InitTutorial() {}
void GestionJeu::showTutorialStep() {}
