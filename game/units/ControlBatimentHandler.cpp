// The building record: start, registration, the per-frame work, the enemy
// hut's warriors and damage. The tower is in ControlBatimentHandlerTower.cpp,
// the fall and the destruction routine in ControlBatimentHandlerDestruction.cpp.
#include "game/units/ControlBatimentHandler.h"

#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/model/ModelInstance.h"
#include "engine/nav/Navigation.h"
#include "game/ExecutionOrder.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"

namespace {

constexpr const char* flecheJoueur = "PrefabsPerso/Fleche1-1";
constexpr const char* flecheEnnemi = "PrefabsPersoEnemy/Fleche2-1";
constexpr const char* guerrierEnnemi = "PrefabsPersoEnemy/Warrior";

// How far round a warrior's place the ground is looked for, world units: wider
// than any map, so a place however far off still finds the nearest ground.
constexpr float rechercheSol = 2000;
// A found point nearer than this across the ground is the place itself.
constexpr float dejaSurSol = 0.01f;

constexpr float tickBatiment = 0.2f;      // seconds between two building ticks
constexpr float silenceAuChargement = 3;  // buildings standing when the level loads stay quiet

// The fog of war hides the enemy's buildings by their renderers: show them.
void allumerRendu(eng::Object& batiment) {
  if (auto* r = batiment.get<eng::MeshRenderer>()) r->setEnabled(true);
  if (auto* model = batiment.get<eng::ModelInstance>())
    for (const eng::Ref<eng::Object>& node : model->nodes())
      if (eng::Object* n = node.get())
        if (auto* r = n->get<eng::MeshRenderer>()) r->setEnabled(true);
}

// A warrior placed off the navigation mesh could never walk, nor be reached:
// it goes to the nearest point of the mesh. Without a mesh the place stands.
glm::vec3 surLeSol(eng::World& world, glm::vec3 place) {
  const std::optional<glm::vec3> sol =
      eng::Navigation::of(world).samplePosition(place, rechercheSol);
  if (!sol || glm::distance(glm::vec2(sol->x, sol->z), glm::vec2(place.x, place.z)) < dejaSurSol)
    return place;
  return *sol;
}

}  // namespace

ENG_COMPONENT(ControlBatimentHandler, order::Buildings) {
  t.field("newUnitTime", &ControlBatimentHandler::newUnitTime,
          "enemy hut: seconds between two warriors; 0 or less: none");
  t.field("deleteUnder", &ControlBatimentHandler::deleteUnder,
          "height below which a fallen building is handed over for removal, world units");
  t.field("activerSaisie", &ControlBatimentHandler::activerSaisie, "the player may select it");
  t.field("actif", &ControlBatimentHandler::actif, "standing; false once destroyed");
  t.field("init", &ControlBatimentHandler::init, "registration pending");
  t.field("vie", &ControlBatimentHandler::vie, "life points; vieMax at start");
  t.field("vieMax", &ControlBatimentHandler::vieMax, "full life points");
  t.field("numeroEquipe", &ControlBatimentHandler::numeroEquipe, "side: 1 the player, 2 the enemy");
  t.field("numeroBatiment", &ControlBatimentHandler::numeroBatiment,
          "its number in the village record");
  t.field("typeObjet", &ControlBatimentHandler::typeObjet,
          "-1 headquarters, 1 Hute, 2 SawMill, 3 Tower, 4 Forge, 5 Chaudron, 10 unset");
  t.field("projectile1", &ControlBatimentHandler::projectile1,
          "tower: arrow template; the side's arrow when empty");
  t.field("rayDistance", &ControlBatimentHandler::rayDistance,
          "tower: detection radius, world units");
  t.field("vitesseProjectile", &ControlBatimentHandler::vitesseProjectile,
          "tower: arrow speed, world units per second");
  t.field("tailleObjet", &ControlBatimentHandler::tailleObjet,
          "size factor that widens attackers' melee reach, 1 or more");
}

void ControlBatimentHandler::onStart() {
  actif = true;
  init = true;
  dt = 0;
  dtAction = 0;
  posX = -7;
  posZ = -7;
  ID = -1;
  vie = vieMax;
  adversaire = GameObjectRTS{};
  timeBeforeCreateUnit = newUnitTime;
  nbAttaque = 0;
  hausseMaxi_ = false;

  if (eng::Object* indicateur = object().child("SelectedIndicator")) indicateur->setActive(false);
  myTransform = &object();

  const char* fleche = flecheJoueur;
  compte_ = true;
  if (numeroEquipe == 1) {
    GestionJeu::nbBatimentEquipe1 += 1;
  } else {
    GestionJeu::nbBatimentEquipe2 += 1;
    if (!GestionJeu::isVillageEnemyStatic) allumerRendu(object());
    fleche = flecheEnnemi;
  }

  if (projectile1.empty()) {
    try {
      projectile1 = eng::Template::load(fleche);
    } catch (const eng::LoadError& e) {
      // Only a tower needs its arrow; say so where it matters.
      if (typeObjet == 3) eng::log(std::string("ControlBatimentHandler#no arrow: ") + e.what());
    }
  }

  if (world().time().timeSinceLevelLoad() > silenceAuChargement) SoundManager::playComplete();
}

void ControlBatimentHandler::onUpdate() {
  if (vie < 0) {
    // Fallen: it sinks, gives back its counters once, and is handed over
    // for removal once deep enough.
    object().transform().translate({0, -0.1f, 0}, eng::Space::World);
    onDestroy();
    return;
  }

  const float frame = world().time().deltaTime();
  dt += frame;

  if (numeroEquipe > 1 && typeObjet == 1 && !GestionJeu::isVillageEnemyStatic) {
    timeBeforeCreateUnit -= frame;
    if (timeBeforeCreateUnit <= 0) {
      timeBeforeCreateUnit = newUnitTime;
      // An interval never set would make a warrior every frame.
      if (newUnitTime > 0) produireGuerrier();
    }
  }

  if (init) inscrire();

  if (actif && dt > tickBatiment && !GestionJeu::isVillageStatic) {
    if (typeObjet == 3) tourTirer();
    dt = 0;
  }
}

void ControlBatimentHandler::inscrire() {
  init = false;
  ID = instanceId();
  if (numeroEquipe == 1) {
    object().setName("Player1" + std::to_string(ID));
    if (typeObjet == 1) {
      GestionJeu::nbPersoMaxi += 15;
      hausseMaxi_ = true;
    }
  } else {
    object().setName("Player2" + std::to_string(ID));
  }
  GestionJeu::addToTeam(numeroEquipe, ID, object().transform().position());
}

void ControlBatimentHandler::produireGuerrier() {
  const eng::Transform& hute = object().transform();
  const glm::vec3 ici = hute.position();
  try {
    const glm::vec3 place{ici.x + static_cast<float>(posX), 0, ici.z + static_cast<float>(posZ)};
    world().instantiate(eng::Template::load(guerrierEnnemi), surLeSol(world(), place),
                        hute.rotation());
  } catch (const eng::LoadError& e) {
    if (!guerrierManquant_)
      eng::log(std::string("ControlBatimentHandler#no enemy warrior: ") + e.what());
    guerrierManquant_ = true;
    return;
  }
  // Rows of six, 3 apart along x, each row 3 further along -z.
  posX += 3;
  if (posX > 10) {
    posX = -7;
    posZ -= 3;
  }
}

void ControlBatimentHandler::attaquer1(int32_t degat) {
  if (vie == vieMax && numeroEquipe == 1) SoundManager::playUnderAttack();
  vie -= degat;
  if (0.9 * vieMax > vie) allumerFumee();
  if (0.4 * vieMax > vie) allumerFeu();
}

void ControlBatimentHandler::allumerFeu() {
  afficherEnfant("Fire");
}

void ControlBatimentHandler::allumerFumee() {
  afficherEnfant("Smoke");
}

void ControlBatimentHandler::allumerFumeeDestruction() {
  afficherEnfant("ParticuleDestruction");
}

void ControlBatimentHandler::afficherEnfant(const char* nom) {
  if (eng::Object* enfant = object().child(nom)) enfant->setActive(true);
}
