// The buttons of the village screens and the way into an enemy village.
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"

namespace {

constexpr float kClickDelay = 0.1f;  // the click is heard before the scene goes
constexpr int32_t kEnemyVillage = 101;

}  // namespace

void GestionJeu::attackVillage() {
  playSoundThenAttack();
}

void GestionJeu::menuAttack() {
  show(InfoAttack, true);
}

void GestionJeu::closeMenuAttack() {
  show(InfoAttack, false);
}

void GestionJeu::fermerVillageName() {
  show(VillageName, false);
}

eng::Sequence GestionJeu::playSoundThenAttack() {
  show(LoadCanvas, true);
  niveau = kEnemyVillage;
  SoundManager::playClic2();
  co_await eng::wait(kClickDelay);
  askScene("VillageEnemy");
}
