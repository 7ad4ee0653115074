#include "game/match/GestionJeu.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(GestionJeu, order::MatchManager) {
  t.field("isVillage", &GestionJeu::isVillage, "this scene is the player's own village");
  t.field("isVillageEnemy", &GestionJeu::isVillageEnemy, "this scene is an enemy village");
}
