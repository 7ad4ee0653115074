// The manager's start: what the proximity worker, the destination grants and
// the attack timer need. The rest of the match set-up joins it here.
#include "game/match/GestionJeu.h"

#include "engine/physics/Physics.h"
#include "game/units/PhysicsLayers.h"

void GestionJeu::onStart() {
  nbEnemySetDestination = 0;
  isVillageStatic = isVillage;
  isVillageEnemyStatic = isVillageEnemy;

  timeSinceBegin = 0;
  lancerAttaque = false;

  // A side's arrows and fireballs pass through that side (they are born inside their shooter).
  ignoreMatchLayerPairs(eng::Physics::of(world()));

  // The own village has no worker: its units only ever get default answers.
  threadActif = true;
  if (!isVillageStatic)
    worker_.start(*this, [this](eng::WorkerClock& clock) { ThreadFunction(clock); });
}
