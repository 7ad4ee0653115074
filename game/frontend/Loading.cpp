/*
 * Carries out a change of scene in two halves: a button handler or onStart leaves a code in the
 * static niveau, then playSoundThenLoad waits, turns the code into a scene name and loads it.
 * Since niveau is static, a code set in one scene is still there for the Loading component of the
 * next. The handlers store the progress before the load, except on the way back from an enemy
 * village. The two debug buttons raise the level limit and do not change the scene.
 */
#include "game/frontend/Loading.h"

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/ExecutionOrder.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/PlayerOptions.h"
#include "game/persistence/StoredData.h"

namespace {

constexpr float kLoadDelay = 0.3f;  // the loading screen shows before the scene goes
constexpr int32_t kMenu = 0;
constexpr int32_t kFirstLevel = 1;
constexpr int32_t kLastLevel = 15;
constexpr int32_t kOwnVillage = 100;
constexpr int32_t kEnemyVillage = 101;
constexpr int32_t kDebugMaxLevel = 99;

void show(const eng::Ref<eng::Object>& ref, bool visible) {
  if (eng::Object* o = ref.get()) o->setActive(visible);
}

// The player's options are read once per process, after the stored data.
void loadPlayerOptionsOnce() {
  // A static local outlives the component, so coming back to a scene with autoLoad does not read
  // the options again over changes made since.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  PlayerOptions::load();
  PlayerOptions::apply();
}

}  // namespace

// Codes from 16 to 99 and others outside the table reach the empty name, which playSoundThenLoad
// takes as nothing to load; 12 gives "Niveau12".
std::string Loading::sceneOf(int32_t code) {
  if (code == kMenu) return "Menu";
  if (code >= kFirstLevel && code <= kLastLevel) return "Niveau" + std::to_string(code);
  if (code == kOwnVillage) return "Village";
  if (code == kEnemyVillage) return "VillageEnemy";
  return {};
}

// These fifteen handlers differ only in their number; taking no parameter, each is registered
// below as an op by name.
void Loading::loadLevel1() {
  loadLevel(1);
}
void Loading::loadLevel2() {
  loadLevel(2);
}
void Loading::loadLevel3() {
  loadLevel(3);
}
void Loading::loadLevel4() {
  loadLevel(4);
}
void Loading::loadLevel5() {
  loadLevel(5);
}
void Loading::loadLevel6() {
  loadLevel(6);
}
void Loading::loadLevel7() {
  loadLevel(7);
}
void Loading::loadLevel8() {
  loadLevel(8);
}
void Loading::loadLevel9() {
  loadLevel(9);
}
void Loading::loadLevel10() {
  loadLevel(10);
}
void Loading::loadLevel11() {
  loadLevel(11);
}
void Loading::loadLevel12() {
  loadLevel(12);
}
void Loading::loadLevel13() {
  loadLevel(13);
}
void Loading::loadLevel14() {
  loadLevel(14);
}
void Loading::loadLevel15() {
  loadLevel(15);
}
// Both codes are set before the load starts: the one here picks the scene, the one in GestionJeu
// is what loadMenu later reads to tell where the player is. The number is not checked, so one
// without a scene shows up only when sceneOf returns an empty name.
void Loading::loadLevel(int32_t level) {
  if (StoredData::sound == 1 && _audio) _audio->play();
  StoredData::Save();
  niveau = level;
  GestionJeu::niveau = level;
  playSoundThenLoad();
}

void Loading::loadMenu() {
  // Leaving a paused match: the wait below runs on scaled time, and the
  // worker must not outlive the match it serves.
  if (GestionJeu* match = world().findComponent<GestionJeu>()) {
    world().time().setTimeScale(1);
    GestionJeu::actif = false;
    match->stopWorker();
  }
  // From an attack (101) the code becomes 100, so sceneOf gives "Village" and not "Menu".
  if (GestionJeu::niveau == kEnemyVillage) {
    niveau = kOwnVillage;  // back to the own village; the attack is not saved
  } else {
    StoredData::Save();
    niveau = kMenu;
  }
  playSoundThenLoad();
}

void Loading::loadVillage() {
  StoredData::Save();
  niveau = kOwnVillage;
  GestionJeu::niveau = kOwnVillage;
  playSoundThenLoad();
}

// Either button may come first: each sets its own flag and acts only if the other is already set.
// The flags are not cleared here, so a later press stores the same values again.
void Loading::clicDebug1() {
  debug1 = true;
  if (debug2) {
    StoredData::maxLevel = kDebugMaxLevel;
    StoredData::debug = true;
    StoredData::Save();
  }
}

void Loading::clicDebug2() {
  debug2 = true;
  if (debug1) {
    StoredData::maxLevel = kDebugMaxLevel;
    StoredData::debug = true;
    StoredData::Save();
  }
}

eng::Sequence Loading::playSoundThenLoad() {
  show(loadingCanvas, true);
  GestionJeu::ResetPartie();
  co_await eng::wait(kLoadDelay);

  // Read after the wait, so a code set by another handler in the meantime is the one used; the
  // copy keeps the name and the limits below on the same code.
  const int32_t code = niveau;
  const std::string scene = sceneOf(code);
  if (scene.empty()) {
    eng::log("Loading: no scene for the level code " + std::to_string(code));
    co_return;  // the loading screen stays
  }
  // The menu's code 0 matches neither branch and leaves the limits as they were.
  if (code >= kFirstLevel && code <= kLastLevel) {
    GestionJeu::nbTowerMaxi = 10;
    GestionJeu::nbHuteMaxi = 8;
  } else if (code == kOwnVillage || code == kEnemyVillage) {
    GestionJeu::nbTowerMaxi = 6;
    GestionJeu::nbHuteMaxi = 4;
  }
  if (!eng::Assets::scenePath(scene)) {
    // A missing scene file: stay here rather than behind a loading screen.
    eng::log("Loading: no scene \"" + scene + "\" to load");
    show(loadingCanvas, false);
    co_return;
  }
  world().loadScene(scene);
}

void Loading::onStart() {
  StoredData::Init();
  if (autoLoad) loadPlayerOptionsOnce();
  show(loadingCanvas, false);
  if (!_audio) _audio = object().get<eng::AudioSource>();
  PlayerOptions::requestFullScreen();
  if (autoLoad) {
    // Needs the options loaded above, or langue would be taken from values not yet read.
    GestionJeu::langue = PlayerOptions::langue();
    GestionJeu::width = eng::Device::screenWidth();
    GestionJeu::height = eng::Device::screenHeight();
    playSoundThenLoad();
  }
  eng::Device::setRunInBackground(true);
}

// loadLevel takes a number and is not in this table; its fifteen wrappers stand for it.
ENG_COMPONENT(Loading, order::Interface) {
  t.field("autoLoad", &Loading::autoLoad, "load the scene of the pending level code at start");
  t.field("debug1", &Loading::debug1, "the first hidden debug button was pressed");
  t.field("debug2", &Loading::debug2, "the second hidden debug button was pressed");
  t.field("loadingCanvas", &Loading::loadingCanvas, "the loading screen, or none");
  t.field("_audio", &Loading::_audio, "own audio source (the click); this object's when empty");
  t.op("loadLevel1", &Loading::loadLevel1);
  t.op("loadLevel2", &Loading::loadLevel2);
  t.op("loadLevel3", &Loading::loadLevel3);
  t.op("loadLevel4", &Loading::loadLevel4);
  t.op("loadLevel5", &Loading::loadLevel5);
  t.op("loadLevel6", &Loading::loadLevel6);
  t.op("loadLevel7", &Loading::loadLevel7);
  t.op("loadLevel8", &Loading::loadLevel8);
  t.op("loadLevel9", &Loading::loadLevel9);
  t.op("loadLevel10", &Loading::loadLevel10);
  t.op("loadLevel11", &Loading::loadLevel11);
  t.op("loadLevel12", &Loading::loadLevel12);
  t.op("loadLevel13", &Loading::loadLevel13);
  t.op("loadLevel14", &Loading::loadLevel14);
  t.op("loadLevel15", &Loading::loadLevel15);
  t.op("loadMenu", &Loading::loadMenu);
  t.op("loadVillage", &Loading::loadVillage);
  t.op("clicDebug1", &Loading::clicDebug1);
  t.op("clicDebug2", &Loading::clicDebug2);
}
