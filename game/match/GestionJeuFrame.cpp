// The manager's frame: the match clocks, the destination grants, and the
// steps every 0.2 second and every second. Keys, menus, the end of the match
// and the training tick join these steps where their order puts them.
#include "engine/core/World.h"
#include "game/match/GestionJeu.h"

namespace {

constexpr float kShortStep = 0.2f;     // seconds between two 0.2-second steps, at least
constexpr int kFirstMeasuredStep = 4;  // the frame rate is measured from this one-second step on

}  // namespace

void GestionJeu::onUpdate() {
  const float frame = world().time().deltaTime();  // scaled: a pause stops the clocks
  frameCount = frameCount + 1;
  dt = dt + frame;
  ralentir = ralentir + frame;
  timeSinceBegin = timeSinceBegin + frame;

  grantDestinations();

  if (ralentir > kShortStep) {
    desactiverObjetSuivant();
    ralentir = 0;
  }

  // dt loses one second a step rather than going to 0, so the step keeps its
  // rate on long frames and runs again on the next frames after a very long one.
  if (dt > 1) oneSecondStep();
}

void GestionJeu::oneSecondStep() {
  supprimerObjetSuivant();
  checkIfTimeToAttack();

  nbFPS = nbFPS + 1;
  if (nbFPS >= kFirstMeasuredStep) {
    fps = static_cast<int32_t>(frameCount / dt);
    if (fps < lowFPS) lowFPS = fps;
    if (moyFPS == 0) moyFPS = static_cast<float>(fps);
    moyFPS = (moyFPS * static_cast<float>(nbFPS - 1) + static_cast<float>(fps)) /
             static_cast<float>(nbFPS);
  }
  frameCount = 0;
  dt = dt - 1;

  nbEquipe1 = static_cast<int32_t>(Equipe1New.size());
  nbEquipe2 = static_cast<int32_t>(Equipe2New.size());
  nbEnemySetDestination = 0;
}
