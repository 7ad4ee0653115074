// The unit's start, its registration on the first frame, the rally point and
// the life bar.
#include "engine/core/FieldTraits.h"
#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"
#include "game/units/ControlObjHandler.h"

ENG_ENUM(TypePerso, {"Peon", 0}, {"Warrior", 1}, {"Archer", 2}, {"Brut", 3}, {"Gort", 4},
         {"Tank", 5}, {"Spy", 6}, {"Mage", 7}, {"Kaz", 8}, {"uniteVolante", 9},
         {"TankVehicule", 10}, {"Helicoptere", 11});
ENG_ENUM(Mode, {"Idle", 0}, {"PathFinding", 1}, {"Follow", 2}, {"MoveToPerso", 3}, {"Defense", 4},
         {"Attack", 5}, {"Return", 6}, {"MoveToPosition", 7}, {"MoveToPositionToAttack", 8},
         {"FollowInit", 9}, {"MoveToRessource", 10}, {"WaitDevansMine", 11}, {"MoveToSiege", 12},
         {"Block", 20});

void ControlObjHandler::onStart() {}

ENG_COMPONENT(ControlObjHandler, order::Units) {
  using C = ControlObjHandler;
  t.field("activerSaisie", &C::activerSaisie, "the player can select this unit");
  t.field("animationSpeed", &C::animationSpeed, "playback speed of the \"Run\" clip");
  t.field("actif", &C::actif, "the unit is in play");
  t.field("init", &C::init, "true until the unit registers on its first frame");
  t.field("sorted", &C::sorted, "walks to the next rally point at start");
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
