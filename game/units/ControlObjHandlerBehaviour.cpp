// The per-frame loop: life bar, end of match, the Peon's work clock, death,
// registration, the animation check, the fog reveal and, ten times a second,
// the action tick with the step of each mode.
#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/audio/SoundManager.h"
#include "game/control/FogOfWar.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/UnitKinds.h"
#include "game/units/UnitParts.h"

namespace {

// Drives one unit frame by frame: every frame advances the timers, and slower work runs once its
// own timer passes the limits set here. A unit that is out of play, dying or past the end of the
// match leaves the loop early, so the action tick only sees live units. The tick lets the current
// mode's step act on mode and on the target slots, then hands both to the fight step, which may
// change them again. Damage only lowers vie; the death itself happens here on a later frame.
constexpr float tickSeconds = 0.1f;
constexpr float animationCheckSeconds = 0.1f;
constexpr float fogSeconds = 0.5f;

}  // namespace

void ControlObjHandler::onUpdate() {
  const float frameTime = world().time().deltaTime();
  redrawLifeBar();
  // A unit still waiting for registration skips this branch, so it is registered even when the
  // match is already over.
  if (!init && GestionJeu::fin != 0) {
    endOfMatchStep();
    return;
  }
  dt += frameTime;
  if (!actif) {
    outOfPlayStep(frameTime);
    return;
  }
  // This comes after the actif test, so a unit out of play is not destroyed here however low its
  // life is.
  if (vie < 1) {
    world().destroy(object());
    return;
  }
  placeLifeBar();
  if (init) registerOnFirstFrame();
  lastCheckAnimation += frameTime;
  if (lastCheckAnimation > animationCheckSeconds) checkAnimation();
  if (numeroEquipe == 1) {
    lastFogOfWar += frameTime;
    if (lastFogOfWar > fogSeconds) revealFog();
  }
  if (dt > tickSeconds) actionTick();
}

void ControlObjHandler::endOfMatchStep() {
  if (!actif) return;
  GestionJeu::viderListDestination();
  eng::Animation* anim = _animation.get();
  // typeAnimation doubles as the once-only mark: the switch to Idle below sets it to 0, and later
  // frames stop here.
  if (!anim || typeAnimation == 0) return;
  if (eng::NavMeshAgent* a = navAgent(); a && typePerso != TypePerso::uniteVolante)
    a->setEnabled(false);
  if (eng::AnimationState* idle = anim->state("Idle")) idle->speed = 1;
  anim->play("Idle");
  typeAnimation = 0;
}

// A Peon inside a mine or at a tree: only its work clock runs.
void ControlObjHandler::outOfPlayStep(float frameTime) {
  if (typePerso != TypePerso::Peon) return;
  recupRessourceTime += frameTime;
  if (dt > tickSeconds && isArbre) {
    if (eng::Animation* anim = _animation.get()) {
      if (!anim->enabled()) anim->setEnabled(true);
      if (!anim->isPlaying("Attack")) {
        if (eng::AnimationState* s = anim->state("Attack")) s->speed = 1;
        anim->play("Attack");
      }
      // The sound follows the clip's own time, so it falls at the same point of each swing instead
      // of drifting on a separate timer.
      if (eng::AnimationState* s = anim->state("Attack"); s && s->time > 0.5f && s->time < 0.53f)
        SoundManager::playArbre();
    }
    typeAnimation = 2;
  }
  // The clock starts below zero and counts up in seconds: set to -5, it lets the Peon out after
  // five seconds.
  if (recupRessourceTime >= 0) {
    if (isMine) {
      sortirMine();
      if (eng::Object* sack = SacOr.get()) sack->setActive(true);
    } else if (isArbre) {
      SortirArbre();
      if (eng::Object* bundle = SacBois.get()) bundle->setActive(true);
    }
  }
}

// Out of the camera's view the clips are culled, not switched off: a clip's
// time decides when an Archer shoots, and that must not depend on the view.
void ControlObjHandler::checkAnimation() {
  lastCheckAnimation = 0;
  eng::Animation* anim = _animation.get();
  if (!anim) return;
  if (!cameraPrincipal)
    if (eng::Camera* main = eng::Camera::main()) cameraPrincipal = &main->object();
  bool inView = false;
  if (const eng::Object* cam = cameraPrincipal.get()) {
    const glm::vec3 p = position(), c = cam->transform().position();
    // In view means further along z than the camera and nearer than maxdistance. With the camera
    // at z 0 and a limit of 100, a unit at z 40 and distance 60 passes, one at z -5 does not.
    inView = p.z > c.z && glm::distance(p, c) < static_cast<float>(maxdistance);
  }
  anim->setCulled(!inView);
  if (inView && !anim->enabled() && !isWithoutAnimation(typePerso)) anim->setEnabled(true);

  if (mode == Mode::Attack) {
    const char* clip = attackClip(typePerso);
    if (!clip) return;
    if (!anim->isPlaying(clip)) {
      if (eng::AnimationState* s = anim->state(clip)) s->speed = 1;
      anim->play(clip);
      // From -0.5 the timer needs more than 0.6 seconds to pass the limit again, so a freshly
      // started attack clip is left alone that long. A Peon is checked again at the normal pace.
      lastCheckAnimation = typePerso == TypePerso::Peon ? 0.0f : -0.5f;
    }
    typeAnimation = 2;
    return;
  }
  if (!isTrainedKind(typePerso)) return;
  const eng::NavMeshAgent* a = navAgent();
  const float speed = a ? glm::length(a->velocity()) : 0.0f;
  // Without an agent the speed is 0 and the unit stands. typeAnimation keeps a clip that already
  // runs from being restarted at each check.
  if (speed > 1.5f * animationSpeed) {
    if (typeAnimation != 1) {
      if (eng::AnimationState* s = anim->state("Run")) s->speed = animationSpeed;
      anim->play("Run");
      typeAnimation = 1;
    }
  } else if (typeAnimation != 0) {
    if (eng::AnimationState* s = anim->state("Idle")) s->speed = 1;
    anim->play("Idle");
    typeAnimation = 0;
  }
}

void ControlObjHandler::revealFog() {
  lastFogOfWar = 0;
  int column = 0, row = 0;
  if (!FogOfWar::cellOf(position(), column, row)) return;  // no usable grid yet
  static constexpr int cells[8][2] = {{2, 4}, {3, 4}, {3, 5}, {3, 6},
                                      {4, 4}, {5, 4}, {5, 5}, {5, 6}};
  // The offsets are subtracted: from column 10, row 10 the marks go to columns 5 to 8 and rows 4
  // to 6, starting with (8, 6).
  for (const auto& c : cells) FogOfWar::markSeen(column - c[0], row - c[1]);
}

void ControlObjHandler::actionTick() {
  dtAction += dt;
  adversaireDistance = 99999;

  if (numeroEquipe == 2) {
    if (!onlyDefend) {
      bool aggressive = GestionJeu::lancerAttaque;
      if (!aggressive) {
        // One chance in 50000 per tick, with fewer than ten ticks a second, so a lone attack by a
        // single Warrior is rare. Nothing in this tick lowers rayDistance again afterwards.
        const bool drawn = random().range_exclusive(0, 50000) == 15432;
        aggressive =
            drawn && world().time().timeSinceLevelLoad() > 60.0f && typePerso == TypePerso::Warrior;
      }
      if (aggressive) rayDistance = 1000;
    }
    if (!isVisible && FogOfWar::IsVisible(position())) {
      isVisible = true;
      if (eng::Object* body = meshRender.get()) unitparts::setRenderersEnabled(*body, true);
    }
  }

  // Each step sees the mode the one before left; arriving or entering a mine
  // goes straight to the fight.
  bool toFight = false;
  if (mode == Mode::Idle) toFight = stepIdle();
  if (!toFight && mode == Mode::MoveToRessource) {
    GestionJeu::refreshTeam(numeroEquipe, ID, position());
    if (dtAction > 3 && !flying()) toFight = stepMoveToRessource();
  }
  if (!toFight && mode == Mode::WaitDevansMine) toFight = stepWaitDevansMine();
  if (!toFight && mode == Mode::MoveToPosition) toFight = stepMoveToPosition();
  if (!toFight && mode == Mode::Block) stepBlock();

  fightStep();
  // The target may have vanished or been dropped during the fight, and checkIfAdversaireActif
  // leaves the mode alone when the slot is empty. Without this the unit would stay in Attack with
  // nobody to hit.
  if (mode == Mode::Attack && !adversaire.gameObjectRTS) mode = Mode::Idle;
  // Cleared last, because the steps and the fight add dt to their own timers.
  dt = 0;
}

bool ControlObjHandler::stepIdle() {
  GestionJeu::refreshTeam(numeroEquipe, ID, position());
  if (!flying() && unitparts::childActive(object(), "SelectedIndicator")) activerAgent();
  rechercheAdversaire();
  if (eng::Object* target = adversaire.gameObjectRTS.get()) {
    bool outOfPlay = false;
    if (auto* unit = target->get<ControlObjHandler>())
      outOfPlay = !unit->actif;
    else if (auto* building = target->get<ControlBatimentHandler>())
      outOfPlay = !building->actif;
    if (outOfPlay) {
      // The search returns at once while the first slot is filled, so the slot must be emptied
      // before asking again.
      adversaire.gameObjectRTS.reset();
      rechercheAdversaire();
    }
  }
  return false;
}

bool ControlObjHandler::stepMoveToPosition() {
  eng::NavMeshAgent* a = navAgent();
  if (!flying()) {
    if (a && a->enabled()) {
      GestionJeu::refreshTeam(numeroEquipe, ID, a->nextPosition());
    } else {
      GestionJeu::refreshTeam(numeroEquipe, ID, position());
      activerAgent();
    }
  }
  const bool carrying = typePerso == TypePerso::Peon && recupRessourceTime == 0;
  // In the first second of dtAction only a loaded Peon tests for arrival; after that, every kind
  // that does not fly does.
  if (!((dtAction > 1 && !flying()) || (dtAction <= 1 && carrying))) return false;
  if (!a) return false;
  if (a->remainingDistance() < 2) {
    mode = Mode::Idle;
    lastMouvement = 0;
    return true;
  }
  if (glm::length(a->velocity()) < 2) {
    lastMouvement += dt;
    if (lastMouvement > 1) {
      lastMouvement = 0;
      // Stuck: a side step, left or right, when no second attacker waits.
      if (!adversaire.gameObjectRTS2) {
        const eng::Transform& t = transform();
        // The new goal is one unit back and ten to the side: from the origin facing +z, that is
        // (10, 0, -1) or (-10, 0, -1).
        const float side = random().range_inclusive(0, 99) > 50 ? 10.0f : -10.0f;
        a->setDestination(t.position() - t.forward() + side * t.right());
      }
      // With the first slot empty, the fight step of this same tick does not chase and overwrite
      // the side step.
      adversaire.gameObjectRTS.reset();
    }
  } else {
    lastMouvement = 0;
  }
  return false;
}

void ControlObjHandler::stepBlock() {
  lastMouvement += dt;
  // During the hold the fight step does not chase, though a target within reach still switches the
  // unit to Attack.
  if (lastMouvement <= 1) return;
  lastMouvement = 0;
  if (eng::NavMeshAgent* a = navAgent(); a && typePerso != TypePerso::uniteVolante) a->stop();
  mode = Mode::Idle;
}
