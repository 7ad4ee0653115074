// ResetPartie: the match state back to the values of a new match. Level,
// language, village flags, live-unit counts, rally point, finished-building
// flags and most interface flags are deliberately left as they are.
#include "game/control/MultiSelectToggle.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"

void GestionJeu::ResetPartie() {
  ControlObjHandler::control_handlers.clear();
  MultiSelectToggle::clearAll();

  dt = 0;
  sawmill = 0;
  forge = 0;
  chaudron = 0;
  nbPersoMaxi = 0;
  ralentir = 0;
  frameCount = 0;
  fps = 0;
  lowFPS = 1000;
  moyFPS = 0;
  nbEquipe1 = -1;
  nbEquipe2 = -1;
  threadTiming = 3;
  nbFPS = 0;

  nbPersoEquipe1 = 0;
  nbPersoEquipe2 = 0;
  nbBatimentEquipe1 = 0;
  nbBatimentEquipe2 = 0;
  fin = 0;
  score = 0;
  unitsLost = 0;
  unitsKilled = 0;
  menuOrcActif = false;
  menuConstructionActif = false;

  nbHute = 0;
  nbHuteMaxi = 8;
  nbTower = 0;
  nbTowerMaxi = 10;

  // The worker may be walking the shared lists: empty them under their locks.
  Equipe1New.clear();
  Equipe2New.clear();
  listDemande.clear();
  listReponse.clear();
  listGameObjetADesactiver.clear();
  listGameObjetASupprimer.clear();
  listIDDestination.clear();
  listArbres.clear();

  nbDemande = 0;
  numeroObj = -1;
  threadDistance = 99999;
  threadDistanceTmp = 99999;
  nbBoucleThread = 0;
  nbThreadTraite = 0;
  nbDemandeTotal = 0;

  listEntraintement.clear();

  ressourceOR = 450;
  ressourceBOIS = 50;
  ressourceFER = 0;
  ressourcePIERRE = 0;
  if (StoredData::debug) {
    ressourceOR = 50000;
    ressourceBOIS = 5000;
    ressourceFER = 0;
    ressourcePIERRE = 0;
  }

  nbPeon = 0;
  nbWarrior = 0;
  nbArcher = 0;
  nbBrut = 0;
  nbGort = 0;
  nbTank = 0;
  nbSpy = 0;
  nbMage = 0;
  nbKaz = 0;
}
