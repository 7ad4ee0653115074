#pragma once
// The state of the match in progress, shared by every component that takes
// part in it. It lives for the whole process and is put back by ResetPartie
// before each level rather than recreated. Main thread only, except the
// fields of the proximity worker at the end, which the worker thread touches.
#include <atomic>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/match/Demande.h"
#include "game/match/Entrainement.h"
#include "game/match/Equipe.h"
#include "game/match/GestionDestination.h"
#include "game/match/Reponse.h"
#include "game/match/SharedList.h"
#include "game/match/SharedValue.h"

struct MatchState {
  // Match flow: which level runs and how it is going.
  static inline bool actif = true;             // a match scene is running
  static inline int32_t niveau = 99;           // level code: 1-15 campaign, 100 village, 101 enemy
  static inline int32_t fin = 0;               // 0 running, 1/-1 won/lost, 99/98 shown
  static inline bool lancerAttaque = false;    // the enemy's general attack order
  static inline bool isVillageStatic = false;  // this match is the own village
  static inline bool isVillageEnemyStatic = false;  // this match attacks an enemy village
  static inline bool isVillageEnemyOK = false;      // village end-of-match conditions
  static inline bool isTroupeOK = false;
  static inline int32_t langue = 0;  // 0 English, 1 French, 2 Russian, 3 Spanish

  // Frame-loop clocks and frame-rate statistics.
  static inline float dt = 0;          // toward the next one-second step
  static inline float ralentir = 0;    // since the last 0.2-second step
  static inline float frameCount = 0;  // frames since the last one-second step
  static inline int32_t fps = 0;
  static inline int32_t lowFPS = 1000;
  static inline float moyFPS = 0;
  static inline int32_t nbFPS = 0;  // one-second steps taken
  static inline int32_t width = 1;  // screen size in pixels
  static inline int32_t height = 1;

  // Resources and score of the player.
  static inline int32_t ressourceOR = 0;      // gold
  static inline int32_t ressourceBOIS = 0;    // wood
  static inline int32_t ressourceFER = 0;     // iron, unused by the rules
  static inline int32_t ressourcePIERRE = 0;  // stone, unused by the rules
  static inline int32_t score = 0;
  static inline int32_t unitsLost = 0;
  static inline int32_t unitsKilled = 0;

  // Population, buildings and their limits.
  static inline int32_t nbPersoEquipe1 = 0;  // live units per team
  static inline int32_t nbPersoEquipe2 = 0;
  static inline int32_t nbBatimentEquipe1 = 0;  // standing buildings per team
  static inline int32_t nbBatimentEquipe2 = 0;
  static inline int32_t nbPersoMaxi = 0;  // population cap from the player's Hutes
  static inline int32_t nbHute = 0;
  static inline int32_t nbHuteMaxi = 8;
  static inline int32_t nbTower = 0;
  static inline int32_t nbTowerMaxi = 6;
  static inline int32_t sawmill = 0;  // 1 while one is rising or standing
  static inline int32_t forge = 0;
  static inline int32_t chaudron = 0;
  static inline bool forgeTerminer = false;  // finished; unlocks unit kinds
  static inline bool sawMillTerminer = false;
  static inline bool chaudronTerminer = false;
  static inline int32_t nbEquipe1 = -1;  // team list sizes as last copied, -1 before
  static inline int32_t nbEquipe2 = -1;

  // Training queue, per-kind counts and the rally point of delivered units.
  static inline std::vector<Entrainement> listEntraintement;
  static inline int32_t nbPeon = 0;  // ordered and not yet delivered
  static inline int32_t nbWarrior = 0;
  static inline int32_t nbArcher = 0;
  static inline int32_t nbBrut = 0;
  static inline int32_t nbGort = 0;
  static inline int32_t nbTank = 0;
  static inline int32_t nbSpy = 0;
  static inline int32_t nbMage = 0;
  static inline int32_t nbKaz = 0;
  static inline int32_t nbPeonActif = 0;  // live, kept by the units themselves
  static inline int32_t nbWarriorActif = 0;
  static inline int32_t nbArcherActif = 0;
  static inline int32_t nbBrutActif = 0;
  static inline int32_t nbGortActif = 0;
  static inline int32_t nbTankActif = 0;
  static inline int32_t nbSpyActif = 0;
  static inline int32_t nbMageActif = 0;
  static inline int32_t nbKazActif = 0;
  static inline int32_t posXPerso = 0;  // next rally point, whole world units
  static inline int32_t posZPerso = 0;
  static inline int32_t posXPersoInit = 0;  // rally origin
  static inline int32_t posZPersoInit = 0;

  // Building placement.
  static inline int32_t BuildBat = 0;    // kind being placed, 0 none
  static inline bool cleanArea = false;  // the ghost stands on free ground
  static inline glm::vec2 buildPos{0};   // ground point under the pointer: (x, z)

  // Interface flags and the objects they concern.
  static inline bool AfficherInfoBatiment = false;    // the building panel is wanted
  static inline eng::Ref<eng::Object> BatimentActif;  // ...for this building
  static inline bool menuOrcActif = false;            // training menu open
  static inline bool menuPauseActif = false;
  static inline bool menuConstructionActif = false;
  static inline int32_t lastTouch = 0;
  static inline eng::Ref<eng::Object> Canvas3D;  // parent of the floating life bars

  // Team registries, read by the worker, and the queues of dead objects.
  static inline SharedList<Equipe> Equipe1New;                                // the player's
  static inline SharedList<Equipe> Equipe2New;                                // the enemy's
  static inline std::vector<eng::Ref<eng::Object>> listGameObjetADesactiver;  // to hide
  static inline std::vector<eng::Ref<eng::Object>> listGameObjetASupprimer;   // to destroy
  static inline std::vector<eng::Ref<eng::Object>> listArbres;  // every tree of the scene

  // Proximity worker: requests, answers, destination grants and statistics.
  // The scalars are atomics and the position a locked value because the worker
  // writes them while the main thread may read or reset them; the counters are
  // statistics, so a lost update between two writers does no harm.
  static inline SharedList<Demande> listDemande;
  static inline SharedList<Reponse> listReponse;
  static inline SharedList<GestionDestination> listIDDestination;
  static inline std::atomic<double> nbDemande = 0;  // calls made minus requests served
  static inline SharedValue<glm::vec3> threadVector{glm::vec3(0)};  // best candidate's position
  static inline std::atomic<int32_t> numeroObj = -1;                // best candidate, -1 none
  static inline std::atomic<float> threadDistance = 99999;
  static inline std::atomic<float> threadDistanceTmp = 99999;
  static inline std::atomic<double> nbBoucleThread = 0;  // worker loop turns
  static inline std::atomic<double> nbThreadTraite = 0;  // requests taken up
  static inline std::atomic<double> nbDemandeTotal = 0;  // calls made in total
  static inline std::atomic<int32_t> threadTiming = 3;   // pause after a request, ms
  static inline int32_t nbEnemySetDestination = 0;       // enemy path requests this second
};
