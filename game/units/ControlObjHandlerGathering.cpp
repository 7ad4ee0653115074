// The Peon's gathering of gold and wood: into a mine or at a tree, back to
// the drop-off with the load, and out again, until another order.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/GestionMine.h"
#include "game/units/UnitKinds.h"
#include "game/units/UnitParts.h"

namespace {

constexpr float mineReach = 10;   // a Peon closer than this to a mine may enter it
constexpr float actionDelay = 3;  // seconds after an order before the mine test
constexpr float mineSeconds = 4;  // inside a mine
constexpr float treeSeconds = 5;  // chopping at a tree
constexpr int32_t goldPerTrip = 100;
constexpr int32_t woodPerTrip = 50;
constexpr float firstBestDistance = 9999;
const glm::vec3 mineExit{-9, 0, -8};     // from the mine's trigger
constexpr int32_t tutorialMineStep = 3;  // the tutorial step that asks for a Peon at a mine

GestionMine* mineOf(const eng::Ref<eng::Object>& resource) {
  eng::Object* o = resource.get();
  return o ? o->get<GestionMine>() : nullptr;
}

void showBody(eng::Object& unit, bool shown) {
  if (eng::Object* body = unitparts::findPart(unit, "Orc006"))
    unitparts::setRenderersEnabled(*body, shown);
}

}  // namespace

void ControlObjHandler::rechercherArbre() {
  // Biased to near trees but random: each tree that beats the best so far is
  // taken on a coin toss.
  float best = firstBestDistance;
  eng::Object* chosen = nullptr;
  for (const eng::Ref<eng::Object>& ref : GestionJeu::listArbres) {
    eng::Object* tree = ref.get();
    if (!tree || tree->destroyPending()) continue;
    const float d = glm::distance(ObjRessourcePosition, tree->transform().position());
    if (d < best && random().range_inclusive(0, 1) == 1) {
      chosen = tree;
      best = d;
    }
  }
  if (chosen) ObjRessource = chosen;
}

void ControlObjHandler::AbattreArbre() {
  if (typePerso != TypePerso::Peon) return;
  isArbre = true;
  isMine = false;
  if (eng::NavMeshAgent* a = navAgent()) a->setEnabled(false);
  actif = false;
  recupRessourceTime = -treeSeconds;
  active_target = false;
}

void ControlObjHandler::SortirArbre() {
  recupRessourceTime = 0;
  activerAgent();
  mode = Mode::MoveToSiege;
  walkTo(positionSiege);
  actif = vie > 0;
}

void ControlObjHandler::EntrerMine() {
  if (typePerso != TypePerso::Peon) return;
  if (GestionMine* mine = mineOf(ObjRessource)) mine->isEmpty = false;
  isArbre = false;
  isMine = true;
  if (eng::Animation* anim = _animation.get()) anim->setEnabled(false);
  if (eng::NavMeshAgent* a = navAgent()) a->setEnabled(false);
  if (eng::Object* bar = myImgLife.get()) bar->setActive(false);
  actif = false;
  recupRessourceTime = -mineSeconds;
  showBody(object(), false);
  unitparts::showChild(object(), "SelectedIndicator", false);
  unitparts::showChild(object(), "Ombre", false);
  if (eng::Object* axe = hache.get()) axe->setActive(false);
  // A load of wood it still carried is left at the door: it comes out with gold only.
  if (eng::Object* bundle = SacBois.get()) bundle->setActive(false);
  // Not selectable while inside.
  std::erase(control_handlers, eng::Ref<eng::Object>(&object()));
  active_target = false;
}

void ControlObjHandler::sortirMine() {
  if (GestionMine* mine = mineOf(ObjRessource)) mine->isEmpty = true;
  recupRessourceTime = 0;
  activerAgent();
  mode = Mode::MoveToSiege;
  if (eng::Object* bar = myImgLife.get()) bar->setActive(true);
  if (eng::Object* trigger = ObjRessource.get())
    transform().setPosition(trigger->transform().position() + mineExit);
  showBody(object(), true);
  unitparts::showChild(object(), "Ombre", true);
  if (eng::Object* axe = hache.get()) axe->setActive(true);
  // Back among the selectable units, if it was one, and only once.
  if (activerSaisie && std::find(control_handlers.begin(), control_handlers.end(),
                                 eng::Ref<eng::Object>(&object())) == control_handlers.end())
    control_handlers.push_back(&object());
  // Its clips were switched off inside; the animation check culls them again out of view.
  if (eng::Animation* anim = _animation.get(); anim && !isWithoutAnimation(typePerso))
    anim->setEnabled(true);
  walkTo(positionSiege);
  actif = vie > 0;
}

void ControlObjHandler::EntrerSiege() {
  if (typePerso != TypePerso::Peon) return;
  if (eng::Object* sack = SacOr.get()) sack->setActive(false);
  if (eng::Object* bundle = SacBois.get()) bundle->setActive(false);
  mode = Mode::MoveToRessource;

  if (isMine && recupRessourceTime > -1) {
    SoundManager::playOr();
    recupRessourceTime = -1;
    if (!GestionJeu::isVillageStatic) GestionJeu::ressourceOR += goldPerTrip;
    if (eng::Object* mine = ObjRessource.get()) walkTo(mine->transform().position());
  }
  if (isArbre && recupRessourceTime > -1) {
    SoundManager::playBois();
    recupRessourceTime = -1;
    if (!GestionJeu::isVillageStatic) GestionJeu::ressourceBOIS += woodPerTrip;
    if (!ObjRessource) rechercherArbre();
    eng::Object* tree = ObjRessource.get();
    if (!tree) return;  // no tree left: the approach step searches again
    walkTo(tree->transform().position());
  }
}

bool ControlObjHandler::stepMoveToRessource() {
  if (eng::Object* resource = ObjRessource.get()) {
    distanceResource = glm::distance(resource->transform().position(), position());
    // A tree is taken over by its trigger on contact.
    if (resource->name() != "TriggerMine" || distanceResource >= mineReach) return false;
    if (StoredData::tutorial == tutorialMineStep) StoredData::tutorial = tutorialMineStep + 1;
    if (GestionMine* mine = resource->get<GestionMine>(); mine && mine->isEmpty) {
      EntrerMine();
      mode = Mode::Idle;
      return true;
    }
    mode = Mode::WaitDevansMine;
    return false;
  }
  // A resource that was set and is gone is a felled tree (mines never go),
  // also for a Peon that never got to chop it.
  const bool treeFelled = ObjRessource != eng::Ref<eng::Object>();
  if (isArbre || treeFelled) {
    // The next tree near where the first stood.
    rechercherArbre();
    if (eng::Object* tree = ObjRessource.get()) walkTo(tree->transform().position());
    dtAction = 0;
  }
  return false;
}

bool ControlObjHandler::stepWaitDevansMine() {
  if (dtAction <= actionDelay) return false;
  eng::Object* resource = ObjRessource.get();
  GestionMine* mine = mineOf(ObjRessource);
  if (!resource || !mine || !mine->isEmpty) return false;
  if (glm::distance(resource->transform().position(), position()) >= mineReach) return false;
  EntrerMine();
  mode = Mode::Idle;
  return true;
}

void ControlObjHandler::walkTo(glm::vec3 pos) {
  if (eng::NavMeshAgent* a = navAgent(); a && a->enabled()) a->setDestination(pos);
}
