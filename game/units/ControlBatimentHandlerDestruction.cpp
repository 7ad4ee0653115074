// The end of a building: the bookkeeping done once when it falls or is
// destroyed, and the hand-over for removal once it has sunk out of sight.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlBatimentHandler.h"

namespace {

constexpr int32_t populationHute = 15;  // units a player's hut lets the player keep

// Counts of placed buildings never go below none, whatever stood at the start.
void retirerUn(int32_t& compte) {
  compte = std::max(0, compte - 1);
}

}  // namespace

void ControlBatimentHandler::onDestroy() {
  if (actif) {
    donnerCompteurs();
    SoundManager::destruction();
    allumerFumeeDestruction();
    GestionJeu::deleteFromTeam(numeroEquipe, ID, object().transform().position());
    actif = false;
    // The ruin no longer blocks paths, and a sinking box would recut the mesh every frame.
    if (!destroyPending())
      if (auto* obstacle = object().get<eng::NavMeshObstacle>()) obstacle->setEnabled(false);
  }
  if (object().transform().position().y < deleteUnder)
    GestionJeu::gestionGameObject_disable(&object());
  object().setLayer(0);
}

// The standing count and the population are given back only when this
// building added them (start, registration); the kinds' counts and flags were
// set by construction and always go back.
void ControlBatimentHandler::donnerCompteurs() {
  if (compte_)
    (numeroEquipe == 1 ? GestionJeu::nbBatimentEquipe1 : GestionJeu::nbBatimentEquipe2) -= 1;
  compte_ = false;
  if (numeroEquipe == 1) {
    switch (typeObjet) {
      case 1:
        if (!hausseMaxi_) {
          // Fell before its first frame: it never raised the cap, but it was placed.
          retirerUn(GestionJeu::nbHute);
        } else if (GestionJeu::nbPersoMaxi > 14) {
          GestionJeu::nbPersoMaxi -= populationHute;
          retirerUn(GestionJeu::nbHute);
        }
        hausseMaxi_ = false;
        break;
      case 2:
        GestionJeu::sawmill = 0;
        GestionJeu::sawMillTerminer = false;
        break;
      case 3:
        retirerUn(GestionJeu::nbTower);
        break;
      case 4:
        GestionJeu::forge = 0;
        GestionJeu::forgeTerminer = false;
        break;
      case 5:
        GestionJeu::chaudron = 0;
        GestionJeu::chaudronTerminer = false;
        break;
      default:
        break;
    }
  }
}
