#pragma once
// The match manager. Its class-wide part is the match state and the operations
// that keep it; every match scene holds one instance.
#include <cstdint>

#include <glm/vec3.hpp>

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

  // The per-scene references of the manager and its start-up belong here, with
  // the match set-up; until then the component carries only the class-wide part.
};
