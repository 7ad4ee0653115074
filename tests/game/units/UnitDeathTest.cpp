// The destruction handler: what a unit gives back, whichever way it goes.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/match/GestionJeu.h"
#include "tests/game/units/UnitArena.h"

namespace units_test {
namespace {

class UnitDeath : public UnitArena {};

// A Peon at work inside a mine is out of play, but its object can still go
// (with its scene, or removed by the game): the team must not keep counting it.
TEST_F(UnitDeath, APeonDestroyedWhileOutOfPlayGivesBackWhatItCounted) {
  ControlObjHandler& peon = spawn("Unit", {0, 0, 0});
  h.step();
  ASSERT_EQ(GestionJeu::nbPersoEquipe1, 1);
  ASSERT_EQ(GestionJeu::Equipe1New.size(), 1u);
  const eng::Ref<eng::Object> bar = peon.myImgLife;
  ASSERT_TRUE(bar);
  peon.actif = false;  // inside the mine
  h.world().destroy(peon.object());
  h.step();
  EXPECT_EQ(GestionJeu::nbPersoEquipe1, 0);
  EXPECT_EQ(GestionJeu::nbPeonActif, 0);
  EXPECT_EQ(GestionJeu::score, 0);
  EXPECT_EQ(GestionJeu::unitsLost, 1);
  EXPECT_EQ(GestionJeu::Equipe1New.size(), 0u);
  EXPECT_FALSE(bar);  // no bar left floating where it worked
}

TEST_F(UnitDeath, ASelectableUnitLeavesTheSelectionListEveryTimeItIsListed) {
  ControlObjHandler& u = spawn("Warrior", {0, 0, 0});
  u.activerSaisie = true;
  h.step();
  ControlObjHandler::control_handlers.push_back(&u.object());
  ASSERT_EQ(ControlObjHandler::control_handlers.size(), 2u);
  u.vie = 0;
  h.step();
  EXPECT_TRUE(ControlObjHandler::control_handlers.empty());
}

}  // namespace
}  // namespace units_test
