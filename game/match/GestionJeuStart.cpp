// The manager's creation and start: the scene's objects by name, the match's
// starting values, the worker. The maps put every object looked up here into
// each level; one that is missing is logged and skipped.
#include <charconv>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/GestionMusique.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/PlayerOptions.h"
#include "game/persistence/StoredData.h"
#include "game/units/PhysicsLayers.h"

namespace {

constexpr int kMatchTrack = 2;
constexpr int32_t kLastLevel = 15;
// The windowed game is held to 60 frames a second: several rules move things
// a fixed amount each frame, so a faster pace would run them too fast.
constexpr int kMatchFrameRate = 60;
constexpr const char* kNoName = "ENTER YOUR NAME";

}  // namespace

void GestionJeu::onCreate() {
  Canvas3D = world().find("Canvas3D");
}

void GestionJeu::show(const eng::Ref<eng::Object>& ref, bool visible) {
  if (eng::Object* o = ref.get()) o->setActive(visible);
}

void GestionJeu::findIfEmpty(eng::Ref<eng::Object>& ref, const char* name) {
  if (ref) return;
  ref = world().find(name);
  if (!ref) eng::log(std::string("GestionJeu#start: no object \"") + name + "\" in the scene");
}

namespace {

eng::Object* findShownOrHidden(const std::vector<eng::Object*>& objects, std::string_view name) {
  for (eng::Object* o : objects) {
    if (o->name() == name) return o;
    if (eng::Object* found = findShownOrHidden(o->children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

void GestionJeu::findHiddenIfEmpty(eng::Ref<eng::Object>& ref, const char* name) {
  if (ref) return;
  ref = findShownOrHidden(world().roots(), name);
  if (!ref) eng::log(std::string("GestionJeu#start: no object \"") + name + "\" in the scene");
}

void GestionJeu::loadIfEmpty(eng::Template& tmpl, const char* path) {
  if (tmpl) return;
  try {
    tmpl = eng::Template::load(path);
  } catch (const std::exception& e) {
    eng::log(std::string("GestionJeu#start: no template \"") + path + "\": " + e.what());
  }
}

namespace {

eng::Ref<eng::Text> textOf(const eng::Ref<eng::Object>& holder) {
  eng::Object* o = holder.get();
  return o ? o->getInChildren<eng::Text>(true) : nullptr;
}

}  // namespace

int32_t GestionJeu::levelOfScene(std::string_view sceneName) {
  constexpr std::string_view prefix = "Niveau";
  if (!sceneName.starts_with(prefix)) return 0;
  const std::string_view digits = sceneName.substr(prefix.size());
  int32_t level = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('0'))
    return 0;
  return level >= 1 && level <= kLastLevel ? level : 0;
}

void GestionJeu::startWithoutLoader() {
  // Without the level loader the record is not loaded, the level is not
  // known and the match state has not been reset.
  const int32_t level =
      sceneLevel >= 1 && sceneLevel <= kLastLevel ? sceneLevel : levelOfScene(world().sceneName());
  if (!StoredData::init || level == 0) return;
  StoredData::Init();
  niveau = level;
  ResetPartie();
}

void GestionJeu::onStart() {
  startWithoutLoader();
  ads = AdsManager::instance;
  if (ads) ads->ShowBanner(0);
  PlayerOptions::requestFullScreen();
  BuildBat = 0;

  findIfEmpty(LoadCanvas, "LoadCanvas");
  show(LoadCanvas, false);
  findIfEmpty(BatimentCanvas, "InfoBatiment");
  eng::Ref<eng::Text>* groups[] = {&txtGrp1, &txtGrp2, &txtGrp3};
  const char* groupNames[] = {"txtGrp1", "txtGrp2", "txtGrp3"};
  for (int i = 0; i < 3; ++i) {
    if (!*groups[i]) {
      eng::Ref<eng::Object> holder;
      findIfEmpty(holder, groupNames[i]);
      *groups[i] = textOf(holder);
    }
    if (eng::Text* t = groups[i]->get())
      t->text.assign(1, '-');  // a literal trips GCC 12 -Wrestrict
  }

  actif = true;

  if (isVillage || isVillageEnemy) {
    ResetPartie();
    if (isVillage) show(InfoAttack, false);
  }

  lastTouch = 0;
  nbEnemySetDestination = 0;
  isVillageEnemyOK = false;
  isTroupeOK = false;
  isVillageStatic = isVillage;
  isVillageEnemyStatic = isVillageEnemy;

  if (isVillage) {
    eng::Ref<eng::Object> attack;
    findIfEmpty(attack, "ButtonAttack");
    if (eng::Object* o = attack.get()) UIAttackButton = o->get<eng::Button>();
    fin = 0;
    show(VillageName, StoredData::villageName == kNoName);
  } else {
    fin = 0;
    nbHute = niveau == 1 ? 3 : 1;
    if (niveau == 2) nbTower = 1;
  }

  findIfEmpty(btnConfirm, "btnConfirm");
  findIfEmpty(buildable, "Buildable");
  show(btnConfirm, false);
  show(buildable, false);

  timeSinceBegin = 0;
  GestionMusique::askMusique = kMatchTrack;
  lancerAttaque = false;

  findIfEmpty(myCamera, "Main Camera");
  height = eng::screen().height;
  width = eng::screen().width;

  findIfEmpty(textCanvas, "TextToDisplay");
  findIfEmpty(textFin, "TextFinPartie");
  findIfEmpty(doigtMenuOrc, "DoigtMenuOrc");
  findIfEmpty(doigtMenuBatiment, "DoigtMenuBatiment");
  findIfEmpty(doigtPeon, "DoigtPeon");
  findIfEmpty(doigtHute, "DoigtHute");
  // The fingers point only at the steps that show them: a resumed tutorial or
  // another level starts without them.
  for (const eng::Ref<eng::Object>* hint :
       {&doigtMenuOrc, &doigtMenuBatiment, &doigtPeon, &doigtHute})
    show(*hint, false);
  findIfEmpty(BoutonConstructionTutorial, "ButtonConstruction");
  // The panels start hidden, so a plain find would not see them.
  findHiddenIfEmpty(MenuPause, "MenuPause");
  findHiddenIfEmpty(panelAds, "PanelAds");
  findHiddenIfEmpty(menuOrc, "MenuOrc");
  findHiddenIfEmpty(menuConstruction, "MenuConstruction");
  findHiddenIfEmpty(QGCanvas, "QGCanvas");
  if (isVillage) {
    findHiddenIfEmpty(VillageName, "VillageName");
    findHiddenIfEmpty(InfoAttack, "InfoAttack");
  }
  if (niveau == 1) findHiddenIfEmpty(equipe1Tutorial, "Equipe1Tutorial");

  loadIfEmpty(PrefabTower, "BatimentPrefab/TowerTmp");
  loadIfEmpty(PrefabHute, "BatimentPrefab/HuteTmp");
  loadIfEmpty(PrefabSawMill, "BatimentPrefab/SawHillTmp");
  loadIfEmpty(PrefabForge, "BatimentPrefab/ForgeTmp");
  loadIfEmpty(PrefabChaudron, "BatimentPrefab/ChaudronTmp");
  loadIfEmpty(peon, "PrefabsPerso/Peon");
  loadIfEmpty(warrior, "PrefabsPerso/Warrior");
  loadIfEmpty(archer, "PrefabsPerso/Archer");
  loadIfEmpty(brut, "PrefabsPerso/Brut");
  loadIfEmpty(gort, "PrefabsPerso/Gort");
  loadIfEmpty(tank, "PrefabsPerso/Tank");
  loadIfEmpty(spy, "PrefabsPerso/Spy");
  loadIfEmpty(mage, "PrefabsPerso/Mage");
  loadIfEmpty(kaz, "PrefabsPerso/Kaz");

  instruction = textOf(textCanvas);
  if (StoredData::tutorial == 0)
    if (eng::Text* t = instruction.get()) t->text = tuto0;

  if (niveau > 1) {
    StoredData::tutorial = 100;  // no tutorial past the first level
  } else if (niveau == 1) {
    if (StoredData::tutorial > 5) {
      show(textCanvas, false);
      show(equipe1Tutorial, true);
      show(BoutonConstructionTutorial, true);
    } else {
      show(BoutonConstructionTutorial, false);
    }
  }
  InitTutorial();

  finPartie = textOf(textFin);
  show(textFin, false);

  show(menuOrc, menuOrcActif);
  show(menuConstruction, menuConstructionActif);
  menuPauseActif = false;
  show(BatimentCanvas, false);
  show(QGCanvas, false);
  AfficherInfoBatiment = false;
  show(menuLOST, false);
  show(menuWIN, false);
  show(MenuPause, false);

  // A side's arrows and fireballs pass through that side (they are born inside their shooter).
  ignoreMatchLayerPairs(eng::Physics::of(world()));

  eng::Device::setTargetFrameRate(kMatchFrameRate);
  eng::Device::setKeepAwake(true);

  myTransform = &object();
  Equipe1New.clear();
  Equipe2New.clear();

  posXPerso = 65;
  posZPerso = 61;
  ressourceOR = 450;
  ressourceBOIS = 50;
  ressourceFER = 0;
  ressourcePIERRE = 0;
  if (StoredData::debug) {
    accelerer = 10;
    ressourceOR = 500000;
    ressourceBOIS = 500000;
    ressourceFER = 0;
    ressourcePIERRE = 0;
  }

  show(fogwar, true);

  QG = nullptr;
  findIfEmpty(QG, "BAT-CAMP");

  for (eng::Object* tree : world().findAllWithTag("Arbres")) listArbres.emplace_back(tree);

  eng::Ref<eng::Object> zone;
  findIfEmpty(zone, "ZonePerso");
  if (eng::Object* z = zone.get()) {
    const glm::vec3 p = z->transform().position();
    posXPersoInit = posXPerso = static_cast<int32_t>(p.x);
    posZPersoInit = posZPerso = static_cast<int32_t>(p.z);
  }

  show(panelAds, false);

  // The own village has no worker: its units only ever get default answers.
  threadActif = true;
  if (!isVillageStatic)
    worker_.start(*this, [this](eng::WorkerClock& clock) { ThreadFunction(clock); });
}
