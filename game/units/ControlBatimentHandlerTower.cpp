// The tower: a search through the proximity worker at most once a second,
// and an arrow at the enemy unit it found, four at most before it looks again.
#include <exception>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"

namespace {

constexpr float pauseRecherche = 1;  // seconds of level time between two searches
constexpr float hauteurTir = 6;      // the arrow leaves from the top of the tower
constexpr int32_t tirsParCible = 3;  // past this many arrows the tower looks again

}  // namespace

void ControlBatimentHandler::tourTirer() {
  const float maintenant = world().time().timeSinceLevelLoad();
  if (maintenant - dtAction <= pauseRecherche) return;
  dtAction = maintenant;
  rechercheAdversaire();

  eng::Object* cible = adversaire.gameObjectRTS.get();
  if (!cible) return;
  const ControlObjHandler* unite = cible->get<ControlObjHandler>();
  if (unite && unite->actif) {
    tirerFleche(*cible);
  } else {
    // A dead unit or a building: not worth an arrow.
    adversaire.gameObjectRTS.reset();
    adversaire.gameObjectRTS2.reset();
    rechercheAdversaire();
  }
}

void ControlBatimentHandler::tirerFleche(eng::Object& cible) {
  nbAttaque += 1;
  const glm::vec3 vise = cible.transform().position();
  if (!projectile1.empty()) {
    const eng::Transform& tour = object().transform();
    eng::Object& fleche = world().instantiate(projectile1, tour.position(), tour.rotation());
    fleche.transform().translate({0, hauteurTir, 0}, eng::Space::World);
    fleche.transform().lookAt(vise);
    // Straight at the target in world space, whichever way the tower faces.
    const glm::vec3 ecart = vise - fleche.transform().position();
    if (auto* corps = fleche.get<eng::Rigidbody>(); corps && glm::length(ecart) > 0)
      corps->setVelocity(glm::normalize(ecart) * static_cast<float>(vitesseProjectile));
  }
  if (nbAttaque > tirsParCible) {
    nbAttaque = 0;
    adversaire.gameObjectRTS.reset();
    adversaire.gameObjectRTS2.reset();
  }
  if (adversaire.gameObjectRTS && adversaire.type == 0)
    if (auto* unite = cible.get<ControlObjHandler>()) unite->attaquerParTourelle(&object());
  SoundManager::playBow();
}

void ControlBatimentHandler::rechercheAdversaire() {
  if (adversaire.gameObjectRTS) return;
  const glm::vec3 ici = object().transform().position();
  Reponse reponse;
  try {
    reponse = GestionJeu::rechercheProximite(ici, numeroEquipe, ID);
  } catch (const std::exception&) {
    nbNull += 1;
    adversaire.gameObjectRTS.reset();
    return;
  }
  if (!(glm::distance(reponse.position, ici) < static_cast<float>(rayDistance))) return;

  std::string nom;
  if (numeroEquipe == 1) {
    SoundManager::playAttack();
    nom = "Player2";
  } else {
    nom = "Player1";
  }
  nom += std::to_string(reponse.numeroAdversaire);
  eng::Object* trouve = world().find(nom);
  if (!trouve) return;
  adversaire.gameObjectRTS = trouve;
  if (trouve->get<ControlObjHandler>()) {
    adversaire.type = 0;
    adversaire.taille = 0;
  } else if (const auto* batiment = trouve->get<ControlBatimentHandler>()) {
    adversaire.type = batiment->typeObjet;
    adversaire.taille = batiment->tailleObjet;
  }
}
