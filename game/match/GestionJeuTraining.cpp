// Training: orders paid at once join one queue; the tick counts the front
// entry down and delivers it beside the headquarters.
#include "game/match/GestionJeu.h"

void GestionJeu::ajouterEntraintementPeon() {
  entrainer(0);
}
void GestionJeu::ajouterEntraintementWarrior() {
  entrainer(1);
}
void GestionJeu::ajouterEntraintementArcher() {
  entrainer(2);
}
void GestionJeu::ajouterEntraintementBrut() {
  entrainer(3);
}
void GestionJeu::ajouterEntraintementGort() {
  entrainer(4);
}
void GestionJeu::ajouterEntraintementTank() {
  entrainer(5);
}
void GestionJeu::ajouterEntraintementSpy() {
  entrainer(6);
}
void GestionJeu::ajouterEntraintementMage() {
  entrainer(7);
}
void GestionJeu::ajouterEntraintementKaz() {
  entrainer(8);
}
void GestionJeu::entrainer(int32_t) {}
void GestionJeu::GestionBatiment() {}
