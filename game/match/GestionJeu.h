#pragma once
// The match manager. Its class-wide part is the match state and the operations
// that keep it; every match scene holds one instance.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/match/MatchState.h"

class GestionJeu : public eng::Behaviour, public MatchState {
 public:
  // Team registry. Team numbers other than 1 and 2 are ignored; refresh and
  // delete act on the first entry with that identifier and ignore a missing one.
  static void addToTeam(int32_t numEquipe, int32_t ID, glm::vec3 position);
  static void refreshTeam(int32_t numEquipe, int32_t ID, glm::vec3 position);
  static void deleteFromTeam(int32_t numEquipe, int32_t ID, glm::vec3 position);
  static int32_t recupNbEquipe1();
  static int32_t recupNbEquipe2();

  // Dead objects leave the scene gradually: queued, hidden one at a time at the
  // 0.2-second step, then destroyed one at a time at the one-second step.
  static void gestionGameObject_disable(eng::Ref<eng::Object> tmp);
  static void desactiverObjetSuivant();
  static void supprimerObjetSuivant();

  // Puts the match state back to the values of a new match.
  static void ResetPartie();

  // Proximity requests (main thread): posts or refreshes the asker's request
  // and returns a copy of its latest answer, the default one when none exists
  // yet. The worker that answers lives in GestionJeuWorker.cpp.
  static Reponse rechercheProximite(glm::vec3 positionObj, int32_t equipeObj, int32_t ID);

  // Destination grants (main thread): at most a bounded number of units a
  // frame may set a new path. True when this unit's request was granted.
  static bool demanderDestination(int32_t ID);
  static void supprimerDemandeDestination(int32_t ID);
  static void viderListDestination();
  // The frame's grant pass: marks the oldest requests granted, at most
  // min(fps / 2, 30) of them, so none before the frame rate is measured.
  void grantDestinations();

  // Per-scene fields. The full set-up fills in the rest.
  bool isVillage = false;       // this scene is the player's own village (set in the scene)
  bool isVillageEnemy = false;  // this scene is an enemy village (set in the scene)
  float timeSinceBegin = 0;     // scaled seconds since the match started; drives the attack
  int32_t iDest = 0;            // loop index of the destination grant pass

  // Proximity worker. The worker thread reads these three, the main thread
  // writes threadActif and reads message.
  std::atomic<bool> threadActif = false;  // the worker may run; cleared to end it
  std::atomic<bool> init = true;          // the next turn first empties requests and answers
  SharedValue<std::string> message;       // last failed turn: "served#step#error#", "" if none

  // How a worker turn went; the worker pauses after it accordingly.
  enum class Turn { Idle, Served, Failed };
  // The worker's body: serves one request a turn while threadActif holds.
  void ThreadFunction(eng::WorkerClock& clock);
  // One turn without its pause, run by the worker; callable directly to step
  // the worker by hand. The draw gives the 0-99 acceptance numbers.
  Turn serviceTurn(eng::Random& random);
  Turn serviceTurn(const std::function<int32_t()>& draw);
  // Clears threadActif and joins the worker: when the match ends, when the
  // manager goes. A later start begins a new worker.
  void stopWorker();
  // The failure text of a turn: how many requests were taken up, the step the
  // turn reached (1 to 7) and the error's message, each followed by "#".
  static std::string failureText(double treated, int step, const std::string& what);

  // Gives the enemy's general attack order once the level's time has come;
  // run at every one-second step. Never withdraws it.
  void checkIfTimeToAttack();

  void onStart() override;   // GestionJeuStart.cpp
  void onUpdate() override;  // GestionJeuFrame.cpp
  void onDestroy() override;

 private:
  // One-second step of the frame: queues, attack timer, frame rate, counters.
  void oneSecondStep();

  eng::BackgroundWorker worker_;  // last: joined before the fields its body reads go
};
