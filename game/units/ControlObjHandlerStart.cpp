// The unit's start, its registration on the first frame, the rally point and
// the life bar.
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Camera.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ExecutionOrder.h"
#include "game/audio/SoundManager.h"
#include "game/control/FogOfWar.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/UnitKinds.h"
#include "game/units/UnitParts.h"

ENG_ENUM(TypePerso, {"Peon", 0}, {"Warrior", 1}, {"Archer", 2}, {"Brut", 3}, {"Gort", 4},
         {"Tank", 5}, {"Spy", 6}, {"Mage", 7}, {"Kaz", 8}, {"uniteVolante", 9},
         {"TankVehicule", 10}, {"Helicoptere", 11});
ENG_ENUM(Mode, {"Idle", 0}, {"PathFinding", 1}, {"Follow", 2}, {"MoveToPerso", 3}, {"Defense", 4},
         {"Attack", 5}, {"Return", 6}, {"MoveToPosition", 7}, {"MoveToPositionToAttack", 8},
         {"FollowInit", 9}, {"MoveToRessource", 10}, {"WaitDevansMine", 11}, {"MoveToSiege", 12},
         {"Block", 20});

// Null for a flying unit even if it has an agent, so a caller's single null test covers fliers and
// units without one.
eng::NavMeshAgent* ControlObjHandler::navAgent() const {
  return flying() ? nullptr : agent.get();
}

glm::vec3 ControlObjHandler::position() const {
  return transform().position();
}

// Sets up and counts the unit, but leaves its final ID, name and team entry to
// registerOnFirstFrame. The totals raised here are taken back by onDestroy, so a change to one
// needs the same change in the other.
void ControlObjHandler::onStart() {
  // Whatever life the unit starts with is its full bar; oldLife equal to vie keeps redrawLifeBar
  // idle until the first change.
  maxLife = static_cast<float>(vie);
  oldLife = vie;
  createLifeBar();
  if (eng::Camera* cam = eng::Camera::main()) cameraPrincipal = &cam->object();
  _animation = object().get<eng::Animation>();
  if (!_animation) _animation = object().getInChildren<eng::Animation>(true);
  actif = true;
  init = true;

  if (numeroEquipe == 2) {
    // The enemy's total rises here, the player's only in registerOnFirstFrame; that is why
    // onDestroy checks registered_ before lowering the player's.
    GestionJeu::nbPersoEquipe2 += 1;
    if (GestionJeu::isVillageStatic) {
      onlyDefend = true;
    } else {
      // Both ends are included, so this is one chance in 10,000.
      if (random().range_inclusive(0, 9999) == 4565) onlyDefend = true;
      // Hidden until its first action tick.
      if (!GestionJeu::isVillageEnemyStatic && meshRender)
        unitparts::setRenderersEnabled(*meshRender, false);
    }
  } else {
    lifeVisible = true;
    if (eng::Object* bar = myImgLife.get()) bar->setActive(true);
    // A kind without a counter adds no score either; onDestroy makes the same test, so the two
    // stay in step.
    if (int32_t* counter = activeCounter(typePerso)) {
      GestionJeu::score += scoreValue(typePerso);
      *counter += 1;
    }
  }
  // Set after the counting above: onDestroy gives nothing back while this is false, and clears it
  // so a second call cannot subtract again.
  counted_ = true;

  ID = -1;
  // Has to be stored before sendToRallyPoint below, whose destination goes through navAgent().
  agent = object().get<eng::NavMeshAgent>();
  recupRessourceTime = -1;
  dt = 0;
  dtAction = 0;
  mode = Mode::Idle;
  adversaireDistance = 99999;

  // A model's nodes are made after the template's references are read: the
  // Peon's tools are found by their names instead, and start unloaded.
  if (!SacOr) SacOr = unitparts::findPart(object(), "SacOr");
  if (!SacBois) SacBois = unitparts::findPart(object(), "SacBois");
  if (!hache) hache = unitparts::findPart(object(), "hache");
  if (eng::Object* sack = SacOr.get()) sack->setActive(false);
  if (eng::Object* bundle = SacBois.get()) bundle->setActive(false);

  unitparts::showChild(object(), "SelectedIndicator", false);
  unitparts::showChild(object(), "Ombre", true);
  if (activerSaisie) control_handlers.push_back(&object());
  myTransform = &object();
  if (eng::Animation* anim = _animation.get(); anim && typePerso != TypePerso::uniteVolante)
    anim->play("Idle");

  // Units already there when the level loads come in silently.
  if (numeroEquipe == 1 && world().time().timeSinceLevelLoad() > 3.0f) {
    if (typePerso == TypePerso::Peon)
      SoundManager::playCreatePeon();
    else
      SoundManager::playCreate();
  }
  if (!flying()) activerAgent();
  if ((numeroEquipe == 1 || GestionJeu::isVillageEnemyStatic) && sorted) sendToRallyPoint();

  if (numeroEquipe == 1) {
    int column = 0, row = 0;
    if (FogOfWar::cellOf(position(), column, row)) FogOfWar::markSeen(column - 3, row - 3);
  }
}

// Without a template or a canvas the unit has no bar; myImgLife is then not set here, and the code
// using the bar tests for that.
void ControlObjHandler::createLifeBar() {
  if (prefabLife.empty()) return;
  eng::Object* canvas = GestionJeu::Canvas3D.get();
  if (!canvas) canvas = world().find("Canvas3D");
  if (!canvas) return;  // a bar draws only on the match's 3D canvas
  const glm::quat tilt = glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0));
  eng::Object& bar =
      world().instantiate(prefabLife, position() + glm::vec3(0, heightLife, 0), tilt, canvas);
  myImgLife = &bar;
  eng::Object* fill = bar.find("imgLife");
  imgLife = fill;
  if (fill) fill->transform().setLocalScale(glm::vec3(1));
  // An enemy's bar shows at its first wound.
  bar.setActive(false);
}

// The rally point walks rows of ten points 7 apart, rows 5 apart, eleven rows,
// then starts over; it is shared by every unit of the match.
void ControlObjHandler::sendToRallyPoint() {
  // This unit gets the current point; what follows only prepares the next unit's.
  allerVersAuto(glm::vec3(static_cast<float>(GestionJeu::posXPerso), 0.0f,
                          static_cast<float>(GestionJeu::posZPerso)));
  // From a start of 0, x goes 0, 7 and so on up to 63, the first value above 60, which ends the
  // row after ten points.
  if (GestionJeu::posXPerso > GestionJeu::posXPersoInit + 60) {
    GestionJeu::posXPerso = GestionJeu::posXPersoInit;
    // From a start of 0, z falls by 5 a row to -50, the first value below -46, so the eleventh row
    // is the last.
    if (GestionJeu::posZPerso < GestionJeu::posZPersoInit - 46)
      GestionJeu::posZPerso = GestionJeu::posZPersoInit;
    else
      GestionJeu::posZPerso -= 5;
  } else {
    GestionJeu::posXPerso += 7;
  }
}

void ControlObjHandler::registerOnFirstFrame() {
  init = false;
  registered_ = true;
  // Needed before the name and addToTeam below; onDestroy later uses the same ID to take the unit
  // off its team.
  ID = instanceId();
  const std::string side = numeroEquipe == 1 ? "Player1" : "Player2";
  // Side and ID run together: ID 42 of the player gives "Player142".
  object().setName(side + std::to_string(ID));
  if (numeroEquipe == 1) {
    GestionJeu::nbPersoEquipe1 += 1;
    if (typePerso == TypePerso::Peon) {
      // One of three drop-offs, drawn once and kept: SortirArbre and sortirMine send the Peon back
      // there. If the name is not found, positionSiege keeps its value.
      const std::string depot = "Depot" + std::to_string(random().range_inclusive(1, 3));
      if (eng::Object* d = world().find(depot)) positionSiege = d->transform().position();
    }
  }
  GestionJeu::addToTeam(numeroEquipe, ID, position());
}

void ControlObjHandler::redrawLifeBar() {
  if (vie == oldLife) return;
  oldLife = vie;
  // 30 of 120 gives 0.25. A maximum of 0 gives an empty bar instead of a division by zero, and the
  // scale below holds negative life at 0 so the fill is not mirrored.
  const float fraction = maxLife > 0.0f ? static_cast<float>(vie) / maxLife : 0.0f;
  if (eng::Object* fill = imgLife.get())
    fill->transform().setLocalScale(glm::vec3(fraction > 0.0f ? fraction : 0.0f, 1.0f, 1.0f));
  if (!lifeVisible) {
    lifeVisible = true;
    if (eng::Object* bar = myImgLife.get()) bar->setActive(true);
  }
}

void ControlObjHandler::placeLifeBar() {
  eng::Object* bar = myImgLife.get();
  if (!bar) return;
  const glm::vec3 over = position() + glm::vec3(0, heightLife, 0);
  // The bar hangs under the canvas, not the unit, so it must be moved along; it is written only
  // when its place has changed.
  if (bar->transform().position() != over) bar->transform().setPosition(over);
}

ENG_COMPONENT(ControlObjHandler, order::Units) {
  using C = ControlObjHandler;
  t.field("activerSaisie", &C::activerSaisie, "the player can select this unit");
  t.field("animationSpeed", &C::animationSpeed, "playback speed of the \"Run\" clip");
  t.field("actif", &C::actif, "the unit is in play");
  t.field("init", &C::init, "true until the unit registers on its first frame");
  t.field("sorted", &C::sorted, "walks to the next rally point at start");
  // maxLife is not listed: onStart takes it from this value.
  t.field("vie", &C::vie, "life points; the unit dies below 1");
  t.field("shootTime", &C::shootTime,
          "Mage: seconds between fireballs; Archer: \"Shoot\" clip time of the release");
  t.field("meshRender", &C::meshRender, "child whose renderer shows the body");
  t.field("SacOr", &C::SacOr, "gold sack, shown while carrying gold");
  t.field("SacBois", &C::SacBois, "wood bundle, shown while carrying wood");
  t.field("typeAnimation", &C::typeAnimation, "0 idle, 1 run, 2 attack or work");
  t.field("onlyDefend", &C::onlyDefend, "an enemy that never turns aggressive");
  t.field("numeroEquipe", &C::numeroEquipe, "side: 1 the player, 2 the enemy");
  t.field("projectile", &C::projectile, "arrow or fireball template");
  t.field("rayDistance", &C::rayDistance, "detection radius in world units");
  t.field("rayAttack", &C::rayAttack, "attack reach in world units");
  t.field("vitesseProjectile", &C::vitesseProjectile, "force given to a projectile");
  t.field("ObjRessource", &C::ObjRessource, "mine trigger or tree worked on");
  t.field("ObjRessourcePosition", &C::ObjRessourcePosition,
          "where that resource stood when ordered");
  // EntrerMine starts it at -4 and AbattreArbre at -5, the seconds of work; EntrerSiege puts it
  // back to -1 when it pays, so a load counts once.
  t.field("recupRessourceTime", &C::recupRessourceTime,
          "-1 not carrying, rising below 0 working, 0 loaded");
  t.field("hache", &C::hache, "the axe, hidden inside a mine");
  t.field("isArbre", &C::isArbre, "the resource worked is a tree");
  t.field("isMine", &C::isMine, "the resource worked is a mine");
  t.field("degat", &C::degat, "melee damage per blow");
  t.field("typePerso", &C::typePerso, "the unit kind");
  t.field("mode", &C::mode, "current mode of the behaviour");
  t.field("modeBefore", &C::modeBefore, "mode a Peon goes back to when its target dies");
  t.field("prefabLife", &C::prefabLife, "life-bar template");
  t.field("heightLife", &C::heightLife, "life bar height above the unit in world units");
}
