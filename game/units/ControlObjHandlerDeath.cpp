// What happens when a unit's object is destroyed, by death or with its scene:
// the unit gives back what it added to the match, once.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/GestionMine.h"
#include "game/units/UnitKinds.h"
#include "game/units/UnitParts.h"

void ControlObjHandler::onDestroy() {
  // The bar goes in every case: a Peon destroyed inside a mine would leave it floating.
  if (eng::Object* bar = myImgLife.get()) world().destroy(*bar);
  std::erase(control_handlers, eng::Ref<eng::Object>(&object()));

  // Only what start and registration counted is given back, and only once: a
  // unit destroyed before its first frame never raised its team's count.
  const bool bookkeeping = counted_;
  // A Peon that goes while inside its mine leaves it free for the next one.
  if (bookkeeping && !actif && isMine && typePerso == TypePerso::Peon)
    if (eng::Object* trigger = ObjRessource.get())
      if (auto* mine = trigger->get<GestionMine>()) mine->isEmpty = true;
  if (bookkeeping) {
    counted_ = false;
    if (numeroEquipe == 1) {
      GestionJeu::unitsLost += 1;
      if (registered_) GestionJeu::nbPersoEquipe1 -= 1;
      if (int32_t* counter = activeCounter(typePerso)) {
        GestionJeu::score -= scoreValue(typePerso);
        *counter -= 1;
      }
    } else {
      GestionJeu::unitsKilled += 1;
      GestionJeu::nbPersoEquipe2 -= 1;
    }
  }

  if (!flying()) {
    if (auto* a = object().get<eng::NavMeshAgent>()) a->setEnabled(false);
    if (auto* o = object().get<eng::NavMeshObstacle>()) o->setEnabled(false);
  }
  for (eng::Collider* c : object().getAll<eng::Collider>()) c->setEnabled(false);
  if (typePerso != TypePerso::uniteVolante) unitparts::showChild(object(), "Ombre", false);
  unitparts::showChild(object(), "SelectedIndicator", false);
  if (eng::Animation* anim = _animation.get(); anim && !isWithoutAnimation(typePerso))
    anim->play("Death");

  if (bookkeeping) {
    SoundManager::playDead();
    GestionJeu::supprimerDemandeDestination(ID);
    GestionJeu::gestionGameObject_disable(&object());
    if (registered_) GestionJeu::deleteFromTeam(numeroEquipe, ID, position());
    registered_ = false;
  }
  actif = false;
}
