#include "game/match/GestionJeu.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(GestionJeu, order::MatchManager) {}
