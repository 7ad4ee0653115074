// Training: orders paid at once join one queue; the tick counts the front
// entry down and delivers it beside the headquarters.
#include <exception>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"

namespace {

// What a unit kind costs, how long it trains (ticks) and where its queued count is.
struct UnitOrder {
  int32_t gold;
  int32_t wood;
  int32_t ticks;
  int32_t* queued;
};

const UnitOrder* orderOf(int32_t type) {
  static const UnitOrder orders[] = {
      {75, 0, 15, &MatchState::nbPeon},     {200, 0, 30, &MatchState::nbWarrior},
      {135, 20, 30, &MatchState::nbArcher}, {400, 20, 45, &MatchState::nbBrut},
      {1000, 100, 60, &MatchState::nbGort}, {2250, 100, 120, &MatchState::nbTank},
      {225, 0, 30, &MatchState::nbSpy},     {2400, 50, 120, &MatchState::nbMage},
      {2000, 50, 120, &MatchState::nbKaz},
  };
  return type >= 0 && type <= 8 ? &orders[type] : nullptr;
}

constexpr float kOrderPostponesAds = 5;    // an order keeps the video offer away this long, s
constexpr int32_t kFirstNumberedKind = 2;  // Peons and Warriors carry no stored unit number
constexpr int32_t kDeliveryBehind = -18;   // a new unit appears this far along z from the camp
constexpr int32_t kDeliverySpread = 9;     // ...and 0 to this far along x

int32_t queuedUnits() {
  return MatchState::nbPeon + MatchState::nbWarrior + MatchState::nbArcher + MatchState::nbBrut +
         MatchState::nbGort + MatchState::nbTank + MatchState::nbSpy + MatchState::nbMage +
         MatchState::nbKaz;
}

}  // namespace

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
void GestionJeu::entrainer(int32_t type) {
  if (waitBeforePanelAds < kOrderPostponesAds) waitBeforePanelAds = kOrderPostponesAds;
  // Units already ordered count against the cap, so the cap cannot be passed by queueing.
  if (nbPersoEquipe1 + queuedUnits() >= nbPersoMaxi) return;
  SoundManager::playClic1();
  const UnitOrder* order = orderOf(type);
  if (!order) return;
  if (ressourceOR < order->gold || ressourceBOIS < order->wood) return;
  *order->queued += 1;
  ressourceOR -= order->gold;
  ressourceBOIS -= order->wood;
  if (!isVillageStatic) {
    Entrainement entry;
    entry.typePerso = type;
    entry.numeroPerso = type >= kFirstNumberedKind ? StoredData::numeroPerso : 0;
    entry.tempsEntraintement = order->ticks / (accelerer > 0 ? accelerer : 1);
    entry.tempsEntraintementMax = entry.tempsEntraintement;
    listEntraintement.push_back(entry);
  }
  if (type == 0) {
    if (StoredData::tutorial == 0) StoredData::tutorial = 1;
    if (StoredData::tutorial == 4) StoredData::tutorial = 5;
  }
}

void GestionJeu::GestionBatiment() {
  // The front entry waits while the population is full.
  if (listEntraintement.empty() || nbPersoEquipe1 >= nbPersoMaxi) return;
  Entrainement& front = listEntraintement.front();
  front.tempsEntraintement -= accelerer;
  if (front.tempsEntraintement >= 0) return;

  const int32_t type = front.typePerso;
  listEntraintement.erase(listEntraintement.begin());
  const UnitOrder* order = orderOf(type);
  if (order) *order->queued -= 1;
  if (isVillageStatic || !order) return;

  eng::Template* templates[] = {&peon, &warrior, &archer, &brut, &gort, &tank, &spy, &mage, &kaz};
  const eng::Template& unit = *templates[type];
  const eng::Object* qg = QG.get();
  const eng::Object* self = myTransform.get();
  if (!unit || !qg) {
    eng::log("GestionJeu#GestionBatiment: no " + std::string(unit ? "headquarters" : "template") +
             " for a unit of kind " + std::to_string(type));
    return;
  }
  const int32_t along = random().range_inclusive(0, kDeliverySpread);
  const glm::vec3 at =
      qg->transform().position() + glm::vec3(static_cast<float>(along), 0, kDeliveryBehind);
  try {
    world().instantiate(unit, at, (self ? *self : object()).transform().rotation());
  } catch (const std::exception& e) {
    eng::log("GestionJeu#GestionBatiment: " + unit.path() + ": " + e.what());
  }
}
