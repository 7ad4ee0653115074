// Construction: orders paid at once, the placement ghost, the confirm, the
// construction menu, the camera's flight home and demolition.
#include <cmath>
#include <exception>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/audio/SoundManager.h"
#include "game/control/ControlPace.h"
#include "game/match/Buildabled.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlBatimentHandler.h"

namespace {

// What a building kind costs and what its order changes.
struct BuildingOrder {
  int32_t gold;
  int32_t wood;
  int32_t* count;        // grows at the order (Hute, Tower); null for the others
  int32_t tutorialFrom;  // the tutorial step the order moves on by one; 0 none
};

const BuildingOrder* orderOf(int32_t type) {
  static const BuildingOrder orders[] = {
      {180, 50, &MatchState::nbHute, 9},
      {205, 50, nullptr, 11},
      {250, 60, &MatchState::nbTower, 0},
      {205, 50, nullptr, 12},
      {300, 150, nullptr, 0},
  };
  return type >= 1 && type <= 5 ? &orders[type - 1] : nullptr;
}

constexpr float kOrderPostponesAds = 5;   // an order keeps the video offer away this long, s
constexpr float kRisingStartHeight = -6;  // where a rising building is put before it climbs

// The camera is far from the camp when it stands past these offsets from the headquarters.
constexpr float kFarEast = 122, kFarNorth = 50, kFarWest = 100, kFarSouth = 100;
// The camera's flight home: where it goes, the height it keeps and how near is there.
constexpr glm::vec3 kHomeOffset{35, 0, -44};
constexpr float kHomeHeight = 29, kFlightHeight = 30, kHomeWindow = 1;
// Each reference frame the camera keeps 0.9 of its way home, whatever the frame rate.
constexpr float kFlightKeptPerTick = 0.9f;

// Spherical interpolation of two positions: the direction turns and the
// length changes in proportion.
glm::vec3 slerpPositions(glm::vec3 from, glm::vec3 to, float t) {
  const float lf = glm::length(from), lt = glm::length(to);
  if (lf < 1e-6f || lt < 1e-6f) return from + (to - from) * t;
  const glm::vec3 df = from / lf, dt = to / lt;
  const float angle = std::acos(glm::clamp(glm::dot(df, dt), -1.0f, 1.0f));
  glm::vec3 dir;
  if (angle < 1e-5f) {
    dir = df;
  } else if (angle > 3.14159f) {
    // Opposite directions: no plane to turn in; go through the straight middle.
    const glm::vec3 mixed = df + (dt - df) * t;
    dir = glm::length(mixed) > 1e-6f ? glm::normalize(mixed) : dt;
  } else {
    dir = (std::sin((1 - t) * angle) * df + std::sin(t * angle) * dt) / std::sin(angle);
  }
  return dir * (lf + (lt - lf) * t);
}

// The building of the panel while it still stands, else null.
eng::Object* standingBuilding(const eng::Ref<eng::Object>& ref) {
  eng::Object* o = ref.get();
  if (!o || !o->activeInHierarchy() || o->destroyPending()) return nullptr;
  const ControlBatimentHandler* b = o->get<ControlBatimentHandler>();
  return b && b->actif ? o : nullptr;
}

}  // namespace

void GestionJeu::construireHute() {
  if (nbHute >= nbHuteMaxi) return;
  SoundManager::playClic2();
  construire(1);
}

void GestionJeu::construireSawMill() {
  if (sawmill > 0) return;
  SoundManager::playClic2();
  construire(2);
}

void GestionJeu::construireTower() {
  if (nbTower >= nbTowerMaxi) return;
  SoundManager::playClic2();
  construire(3);
}

void GestionJeu::construireForge() {
  if (forge > 0) return;
  SoundManager::playClic2();
  construire(4);
}

void GestionJeu::construireChaudron() {
  if (chaudron > 0) return;
  SoundManager::playClic2();
  construire(5);
}

void GestionJeu::construire(int32_t type) {
  if (waitBeforePanelAds < kOrderPostponesAds) waitBeforePanelAds = kOrderPostponesAds;
  if (BuildBat != 0) return;  // one placement at a time, and it cannot be abandoned
  const BuildingOrder* order = orderOf(type);
  if (!order) return;
  if (ressourceOR < order->gold || ressourceBOIS < order->wood) return;
  if (order->tutorialFrom != 0 && StoredData::tutorial == order->tutorialFrom)
    StoredData::tutorial = order->tutorialFrom + 1;
  if (!isVillageStatic) {
    ressourceOR -= order->gold;
    ressourceBOIS -= order->wood;
    if (order->count) *order->count += 1;
  }
  inverserMenuConstruction();
  BuildBat = type;

  Buildabled::initPos = true;
  if (eng::Input::hasOnScreenKeyboard()) show(btnConfirm, true);
  show(buildable, true);
}

void GestionJeu::ConfirmBuild() {
  if (BuildBat <= 0 || !cleanArea) return;
  if (StoredData::tutorial == 10) StoredData::tutorial = 11;
  if (!isVillageStatic) {
    const eng::Template* rising = nullptr;
    switch (BuildBat) {
      case 1:
        rising = &PrefabHute;
        break;
      case 2:
        rising = sawmill <= 0 ? &PrefabSawMill : nullptr;
        break;
      case 3:
        rising = &PrefabTower;
        break;
      case 4:
        rising = forge <= 0 ? &PrefabForge : nullptr;
        break;
      case 5:
        rising = chaudron <= 0 ? &PrefabChaudron : nullptr;
        break;
      default:
        break;
    }
    if (rising && *rising) {
      try {
        eng::Object& placed = world().instantiate(*rising);  // turned as the template is
        placed.transform().setPosition({buildPos.x, kRisingStartHeight, buildPos.y});
      } catch (const std::exception& e) {
        eng::log(std::string("GestionJeu#ConfirmBuild: ") + rising->path() + ": " + e.what());
      }
    }
  }
  BuildBat = 0;
  show(buildable, false);
  show(btnConfirm, false);
}

void GestionJeu::inverserMenuConstruction() {
  show(panelAds, false);
  if (BuildBat != 0 || fin != 0) return;
  SoundManager::playClic2();
  menuConstructionActif = !menuConstructionActif;
  show(menuConstruction, menuConstructionActif);
  menuOrcActif = false;
  show(menuOrc, false);
  show(QGCanvas, false);
  AfficherInfoBatiment = false;
  show(BatimentCanvas, false);

  const eng::Object* camera = myCamera.get();
  const eng::Object* qg = QG.get();
  if (!menuConstructionActif || !camera || !qg) return;
  const glm::vec3 c = camera->transform().position();
  const glm::vec3 q = qg->transform().position();
  if (c.x > q.x + kFarEast || c.z > q.z + kFarNorth || c.x < q.x - kFarWest ||
      c.z < q.z - kFarSouth)
    isReturnToVillage = true;
}

void GestionJeu::inverserMenuOrc() {
  show(panelAds, false);
  if (fin != 0) return;
  SoundManager::playClic2();
  menuOrcActif = !menuOrcActif;
  show(menuOrc, menuOrcActif);
  menuConstructionActif = false;
  show(menuConstruction, false);
  AfficherInfoBatiment = false;
  show(QGCanvas, false);
  show(BatimentCanvas, false);
}

void GestionJeu::returnVillage() {
  eng::Object* camera = myCamera.get();
  const eng::Object* qg = QG.get();
  if (!camera || !qg) {
    isReturnToVillage = false;  // nowhere to fly, or nothing to fly
    return;
  }
  const glm::vec3 q = qg->transform().position();
  const glm::vec3 home{q.x + kHomeOffset.x, kHomeHeight, q.z + kHomeOffset.z};
  // 0.1 of the way a frame at 60 frames a second, the same flight at any rate;
  // a pause (no frame time) holds the camera where it is.
  const float frame = world().time().deltaTime();
  const float factor = 1 - controlpace::decayOver(kFlightKeptPerTick, frame);
  glm::vec3 p = slerpPositions(camera->transform().position(), home, factor);
  p.y = kFlightHeight;
  camera->transform().setPosition(p);
  if (std::abs(p.x - home.x) < kHomeWindow && std::abs(p.z - home.z) < kHomeWindow)
    isReturnToVillage = false;
}

void GestionJeu::deleteBatiment() {
  eng::Object* building = standingBuilding(BatimentActif);
  if (!building) {
    // Gone since the panel opened: the panel closes, nothing else happens.
    AfficherInfoBatiment = false;
    BatimentActif = nullptr;
    show(BatimentCanvas, false);
    show(QGCanvas, false);
    return;
  }
  if (building->get<ControlBatimentHandler>()->typeObjet == -1) return;  // never the headquarters
  if (!isVillageStatic) world().destroy(*building);  // its own end gives back the counts
  AfficherInfoBatiment = false;
  SoundManager::playClic2();
}

void GestionJeu::FermerInfoBatiment() {
  AfficherInfoBatiment = false;  // the panels go at the next 0.2-second step
  SoundManager::playClic2();
}
