// The search for an enemy, the fight step of each kind, the chase, the Kaz
// blast, and the damage a unit takes.
#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"

namespace {

// Finds a target, closes in on it and hurts it, and records who hurt this unit in return. A search
// or an incoming attack fills the first target slot with its type and size; the fight step checks
// that target, measures the distance and picks the melee or ranged routine, which either attacks
// or chases. Those routines read the first slot without testing it, so they must only run after
// the fight step's check. Damage lowers vie and nothing more, leaving the death to the per-frame
// loop.
constexpr float blastRadius = 10.0f;
constexpr int32_t blastDamage = 500;

bool isMelee(TypePerso kind) {
  switch (kind) {
    case TypePerso::Peon:
    case TypePerso::Warrior:
    case TypePerso::Brut:
    case TypePerso::Gort:
    case TypePerso::Tank:
    case TypePerso::Spy:
      return true;
    default:
      return false;
  }
}

// A ranged unit aims at its target, then stands upright again.
void keepHeading(eng::Transform& t) {
  t.setEulerAngles(glm::vec3(0, t.eulerAngles().y, 0));
}

// The body may sit on the projectile itself or on a child; the result is null when neither has
// one, and callers test for that.
eng::Rigidbody* bodyOf(eng::Object& o) {
  if (auto* b = o.get<eng::Rigidbody>()) return b;
  return o.getInChildren<eng::Rigidbody>(true);
}

}  // namespace

// The size feeds the melee reach, so it must match the object in the first slot. Anything that is
// not a building counts as size 0.
void ControlObjHandler::measureTarget(GameObjectRTS& record, eng::Object& target) {
  if (target.get<ControlObjHandler>()) {
    record.type = 0;
    record.taille = 0;
  } else if (auto* building = target.get<ControlBatimentHandler>()) {
    record.type = building->typeObjet;
    record.taille = building->tailleObjet;
  } else {
    record.type = 0;
    record.taille = 0;
  }
}

void ControlObjHandler::rechercheAdversaire() {
  // Done before the early return, so the team record gets the current position even when a target
  // is already held.
  GestionJeu::refreshTeam(numeroEquipe, ID, position());
  if (adversaire.gameObjectRTS) return;
  Reponse answer;
  try {
    answer = GestionJeu::rechercheProximite(position(), numeroEquipe, ID);
  } catch (const std::exception& e) {
    // No answer at all: the unit forgets its targets and asks again next time.
    eng::log(std::string("ControlObjHandler#rechercheAdversaire: ") + e.what());
    adversaire.gameObjectRTS.reset();
    adversaire.gameObjectRTS2.reset();
    return;
  }
  adversaireDistance = glm::distance(answer.position, position());
  if (!(adversaireDistance < static_cast<float>(rayDistance))) return;
  std::string name;
  if (numeroEquipe == 1) {
    SoundManager::playAttack();
    name = "Player2";
  } else {
    name = "Player1";
  }
  // The target is found by its object name, side digit first: a player's unit given number 7 looks
  // for "Player27". If no object bears that name, the slot stays empty.
  name += std::to_string(answer.numeroAdversaire);
  if (eng::Object* target = world().find(name)) {
    adversaire.gameObjectRTS = target;
    measureTarget(adversaire, *target);
  }
}

// More than a question: when the target is out of play this also ends Attack mode. A Peon then
// resumes modeBefore, but only after fighting a unit; a fallen building sends it to Idle. The slot
// stays filled, and stepIdle empties it on a later tick.
bool ControlObjHandler::checkIfAdversaireActif() {
  eng::Object* target = adversaire.gameObjectRTS.get();
  if (!target) return false;
  if (auto* unit = target->get<ControlObjHandler>()) {
    if (unit->actif) return true;
    if (mode == Mode::Attack) mode = typePerso == TypePerso::Peon ? modeBefore : Mode::Idle;
    return false;
  }
  if (auto* building = target->get<ControlBatimentHandler>(); building && !building->actif) {
    if (mode == Mode::Attack) mode = Mode::Idle;
    return false;
  }
  return true;
}

void ControlObjHandler::fightStep() {
  eng::Object* target = adversaire.gameObjectRTS.get();
  if (!target || !checkIfAdversaireActif()) return;
  // The action tick reset the distance to 99999, so it is measured afresh from where the target
  // stands now.
  adversaireDistance = glm::distance(target->transform().position(), position());
  if (isMelee(typePerso))
    fightMelee(false);
  else if (typePerso == TypePerso::Kaz)
    fightMelee(true);
  else if (typePerso == TypePerso::Mage || typePerso == TypePerso::Archer)
    fightRanged();
}

// Melee kinds and the Kaz: the reach grows with the size of a building.
void ControlObjHandler::fightMelee(bool kaz) {
  eng::Object& target = *adversaire.gameObjectRTS.get();
  // Each size step adds half of rayAttack, in whole numbers: with 20, a unit is hit within 20, a
  // building of size 1 within 30 and one of size 2 within 40.
  const int32_t reach = rayAttack + (rayAttack * adversaire.taille) / 2;
  if (adversaireDistance < static_cast<float>(reach)) {
    // Saved only on entering the fight; on later ticks it would overwrite the mode to return to
    // with Attack itself.
    if (!kaz && mode != Mode::Attack) modeBefore = mode;
    mode = Mode::Attack;
  } else if (mode != Mode::Block) {
    if (!kaz) {
      chase(adversaireDistance);
    } else {
      mode = Mode::MoveToPosition;
      activerAgent();
      if (eng::NavMeshAgent* a = navAgent(); a && a->enabled())
        a->setDestination(target.transform().position());
      if (!target.activeSelf()) adversaire.gameObjectRTS.reset();
    }
  }
  if (mode != Mode::Attack) return;
  if (!target.activeInHierarchy()) {
    mode = Mode::Idle;
    return;
  }
  if (eng::NavMeshAgent* a = navAgent(); a && a->enabled()) a->resetPath();
  if (kaz) {
    blast();
    return;
  }
  SoundManager::playAttackSword();
  lastAttackDonnee += dt;
  transform().lookAt(target.transform().position());
  // Blows are more than a second apart, counted in ticks: with ticks of 0.11 seconds the tenth
  // brings the timer to 1.1 and strikes.
  if (lastAttackDonnee <= 1) return;
  lastAttackDonnee = 0;
  if (auto* unit = target.get<ControlObjHandler>())
    unit->attaquer2(degat, &object());
  else if (auto* building = target.get<ControlBatimentHandler>())
    building->attaquer1(degat);
}

// The blast hurts everything near, friend, foe and the Kaz itself.
void ControlObjHandler::blast() {
  try {
    world()
        .instantiate(eng::Template::load("Explosion"))
        .transform()
        .setPosition(position() + glm::vec3(0, 5, 0));
  } catch (const std::exception& e) {
    eng::log(std::string("ControlObjHandler#blast: ") + e.what());
  }
  std::set<eng::Object*> hurt;  // an object with several colliders is hurt once
  for (const eng::Ref<eng::Collider>& ref :
       eng::Physics::of(world()).overlapSphere(position(), blastRadius)) {
    eng::Collider* c = ref.get();
    if (!c || !hurt.insert(&c->object()).second) continue;
    if (auto* unit = c->object().get<ControlObjHandler>()) {
      if (unit->actif) unit->attaquer1(blastDamage);
    } else if (auto* building = c->object().get<ControlBatimentHandler>()) {
      building->attaquer1(blastDamage);
    }
  }
  SoundManager::playExplosion();
  // Set after the loop, so the Kaz dies whether or not the sphere caught its own collider. The
  // per-frame loop destroys it on a later frame.
  vie = -10;
}

void ControlObjHandler::fightRanged() {
  eng::Object& target = *adversaire.gameObjectRTS.get();
  // Unlike melee, the reach ignores the size of a building.
  if (adversaireDistance < static_cast<float>(rayAttack))
    mode = Mode::Attack;
  else if (mode != Mode::Block)
    chase(adversaireDistance);
  if (mode != Mode::Attack) return;
  if (!target.activeInHierarchy()) {
    mode = Mode::Idle;
    return;
  }
  if (eng::NavMeshAgent* a = navAgent(); a && a->enabled()) a->resetPath();
  lastAttackDonnee += dt;
  eng::Transform& t = transform();
  const glm::vec3 at = target.transform().position();
  t.lookAt(at);
  const bool mage = typePerso == TypePerso::Mage;
  bool fire = false;
  if (mage) {
    fire = lastAttackDonnee > shootTime;
  } else if (lastAttackDonnee > 1) {
    eng::Animation* anim = _animation.get();
    const eng::AnimationState* shoot = anim ? anim->state("Shoot") : nullptr;
    // An Archer needs both more than a second since the last shot and a "Shoot" clip played past
    // shootTime, so the arrow leaves with the gesture. A Mage goes by the timer alone.
    fire = shoot && shoot->time > shootTime;
  }
  if (fire) lastAttackDonnee = 0;
  if (fire && !projectile.empty()) {
    if (mage) {
      // Dropped from above, a little off the mark.
      eng::Object& ball = world().instantiate(projectile, at, t.rotation());
      if (eng::Rigidbody* body = bodyOf(ball))
        body->addForce(-t.up() * static_cast<float>(vitesseProjectile));
      const float a = static_cast<float>(random().range_inclusive(-2, 1));
      const float b = static_cast<float>(random().range_inclusive(-2, 1));
      // Each offset is a whole number from -2 to 1: a target at (10, 0, 10) with -2 and 1 gets its
      // ball at (8, 10, 11).
      ball.transform().setPosition(at + glm::vec3(a, 10, b));
      SoundManager::playBouleDeFeu();
    } else {
      eng::Object& arrow = world().instantiate(projectile, t.position(), t.rotation());
      if (eng::Rigidbody* body = bodyOf(arrow))
        body->addForce(t.forward() * static_cast<float>(vitesseProjectile));
      arrow.transform().setPosition(arrow.transform().position() + glm::vec3(0, 1, 0));
      SoundManager::playBow();
    }
    // No life is taken here; the call only tells an idle target whom to turn on, and it serves
    // Mages as well as Archers.
    if (auto* unit = target.get<ControlObjHandler>()) unit->attaquerParArcher(&object());
  }
  // Must follow the shot: the projectile's rotation and force use the tilt that lookAt gave, which
  // this removes.
  keepHeading(t);
}

// Walks at the target. The enemy re-aims a far target only now and then, so a
// big army does not plan all its paths in one frame.
void ControlObjHandler::chase(float distance) {
  eng::Object& target = *adversaire.gameObjectRTS.get();
  mode = Mode::MoveToPosition;
  bool aim = true;
  if (numeroEquipe == 2) {
    // From 50 on, the chance per tick is one in the distance: 2 percent at 50, 0.5 percent at 200.
    // On the other ticks the unit keeps its earlier path.
    aim = distance < 50 || random().range(0.0f, 10.0f * distance) < 10.0f;
    if (aim) GestionJeu::nbEnemySetDestination += 1;
  }
  if (aim) {
    activerAgent();
    if (eng::NavMeshAgent* a = navAgent(); a && a->enabled())
      a->setDestination(target.transform().position());
  }
  if (!target.activeSelf()) adversaire.gameObjectRTS.reset();
}

// The attacker takes the first slot, measured as what it is, or waits in the second.
void ControlObjHandler::takeAttacker(eng::Object* attaquant) {
  if (!attaquant) return;
  if (!adversaire.gameObjectRTS) {
    adversaire.gameObjectRTS = attaquant;
    measureTarget(adversaire, *attaquant);
  } else {
    // A newer attacker replaces the one waiting here, and the stored type and size still describe
    // the first slot.
    adversaire.gameObjectRTS2 = attaquant;
  }
}

void ControlObjHandler::attaquer1(int32_t degatRecu) {
  // Being out of play shields a unit from damage, for instance a Peon inside a mine.
  if (!actif) return;
  vie -= degatRecu;
  SoundManager::playHit();
}

void ControlObjHandler::attaquer2(int32_t degatRecu, eng::Object* attaquant) {
  if (!actif) return;
  // Unlike the arrow and tower calls, this records the attacker whatever the unit's mode.
  takeAttacker(attaquant);
  vie -= degatRecu;
  SoundManager::playHit();
}

void ControlObjHandler::attaquerParArcher(eng::Object* attaquant) {
  if (!actif || mode != Mode::Idle) return;
  takeAttacker(attaquant);
}

void ControlObjHandler::attaquerParTourelle(eng::Object* tourelle) {
  if (!actif || mode != Mode::Idle || !tourelle) return;
  // A tower that goes into the second slot leaves the measures of the first.
  if (!adversaire.gameObjectRTS) {
    adversaire.gameObjectRTS = tourelle;
    adversaire.type = 1;
    // Size 2 is a fixed value, not read from the tower; it doubles the melee reach, from 20 to 40
    // for example.
    adversaire.taille = 2;
  } else {
    adversaire.gameObjectRTS2 = tourelle;
  }
}
