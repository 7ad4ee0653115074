// The way out of a match, and the closing of the end-of-match menus.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/frontend/Loading.h"
#include "game/match/GestionJeu.h"

namespace {

constexpr float kClickDelay = 0.1f;  // the click is heard before the scene goes
constexpr int32_t kEnemyVillage = 101;
constexpr int32_t kOwnVillage = 100;

}  // namespace

void GestionJeu::ReturnToMenu() {
  show(LoadCanvas, true);
  actif = false;
  stopWorker();
  Loading::niveau = 0;
  world().time().setTimeScale(1);  // undoes a pause, or the wait below would never end
  if (niveau == kEnemyVillage)
    playSoundThenVillage();
  else
    playSoundThenLoadMenu();
}

void GestionJeu::askScene(const std::string& name) {
  sceneAsked = name;
  if (!eng::Assets::scenePath(name)) {
    // Nothing to go to: stay in this scene rather than behind a loading screen.
    eng::log("GestionJeu#ReturnToMenu: no scene \"" + name + "\" to load");
    show(LoadCanvas, false);
    return;
  }
  world().loadScene(name);
}

eng::Sequence GestionJeu::playSoundThenLoadMenu() {
  show(LoadCanvas, true);
  SoundManager::playClic2();
  co_await eng::wait(kClickDelay);
  askScene("Menu");
}

eng::Sequence GestionJeu::playSoundThenVillage() {
  show(LoadCanvas, true);
  niveau = kOwnVillage;
  SoundManager::playClic2();
  co_await eng::wait(kClickDelay);
  askScene("Village");
}

void GestionJeu::FermerWIN() {
  show(menuWIN, false);
  SoundManager::playClic2();
}

void GestionJeu::FermerLOST() {
  show(menuLOST, false);
  SoundManager::playClic2();
}
