// The behaviour loop: the action tick's clock, the Block hold, the stall side
// step, the end-of-match freeze, the enemy turning aggressive, the fog marks.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/control/FogOfWar.h"
#include "game/match/GestionJeu.h"
#include "tests/game/units/UnitArena.h"

namespace units_test {
namespace {

class UnitLoop : public UnitArena {};

TEST_F(UnitLoop, TheActionTickRunsOnTheFirstFrameOverATenthAndCarriesTheWholeTime) {
  ControlObjHandler& u = spawn("Unit", {0, 0, 0});
  h.step();  // start and the first frame
  EXPECT_EQ(u.dtAction, 0.0f);
  h.step(2);
  EXPECT_EQ(u.dtAction, 0.0f);  // 3/35 s gathered
  EXPECT_FLOAT_EQ(u.dt, 3.0f / fps);
  h.step();
  EXPECT_NEAR(u.dtAction, tick, 1e-6f);
  EXPECT_EQ(u.dt, 0.0f);
  h.step(4);
  EXPECT_NEAR(u.dtAction, 2 * tick, 1e-6f);
}

// Counted on from the value lastMouvement has when the hold begins: 0 after an
// order, -1 for a unit never ordered.
TEST_F(UnitLoop, BlockHoldsTheUnitUntilMoreThanASecondOfTicksHasPassed) {
  struct Case {
    float from;
    int ticksHeld;  // ticks still in Block; Idle at the next
  } cases[] = {{0.0f, 8}, {-1.0f, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ControlObjHandler& u = spawn("Unit", {0, 0, 0});
    h.step();
    u.mode = Mode::Block;
    u.lastMouvement = c.from;
    ticks(u, c.ticksHeld);
    EXPECT_EQ(u.mode, Mode::Block);
    untilTick(u);
    EXPECT_EQ(u.mode, Mode::Idle);
    h.world().destroy(u.object());
    h.step();
  }
}

// A walker slower than 2 for more than a second, a second after its order,
// steps 10 aside (unless a second attacker waits) and forgets its target.
TEST_F(UnitLoop, AStalledWalkerStepsAsideAndForgetsItsTarget) {
  for (const bool secondAttacker : {false, true}) {
    SCOPED_TRACE(secondAttacker ? "with a second attacker" : "alone");
    ControlObjHandler& u = spawn("Unit", {0, 0, 0});
    ControlObjHandler& other = spawn("Vehicle", {0, 0, 150}, 2);  // chased straight ahead
    u.object().get<eng::NavMeshAgent>()->speed = 1.5f;            // never reaches 2
    h.step();
    const glm::vec3 far = other.transform().position();
    u.allerVers(far);
    u.adversaire.gameObjectRTS = &other.object();
    if (secondAttacker) u.adversaire.gameObjectRTS2 = &other.object();
    // The first second after the order nothing is tested; then a second of stalling.
    int tickCount = 0;
    while (u.adversaire.gameObjectRTS && tickCount < 40) {
      untilTick(u);
      ++tickCount;
    }
    EXPECT_FALSE(u.adversaire.gameObjectRTS);
    EXPECT_GE(tickCount, 16);
    EXPECT_LE(tickCount, 20);
    const glm::vec3 goal = u.agent->destination(), at = u.transform().position();
    if (secondAttacker) {
      EXPECT_NEAR(goal.z, far.z, 0.5f);
    } else {
      EXPECT_NEAR(glm::distance(glm::vec2(goal.x, goal.z), glm::vec2(at.x, at.z)), 10.05f, 0.6f);
      EXPECT_NEAR(std::abs(goal.x - at.x), 10.0f, 0.6f);  // sideways: it walks along z
    }
    h.world().destroy(u.object());
    h.world().destroy(other.object());
    h.step();
  }
}

TEST_F(UnitLoop, AtTheEndOfTheMatchRegisteredUnitsStopAndIdleWhileNewOnesStillRegister) {
  ControlObjHandler& u = spawn("Warrior", {0, 0, 0});
  h.step();
  u.allerVers({0, 0, 80});
  h.runSeconds(1.0);
  ASSERT_EQ(u.typeAnimation, 1);
  ASSERT_TRUE(u._animation->isPlaying("Run"));
  ControlObjHandler& late = spawn("Warrior", {5, 0, 0});
  GestionJeu::fin = 1;
  GestionJeu::listIDDestination.lock()->push_back(GestionDestination{u.ID, false});
  h.step();
  EXPECT_FALSE(u.agent->enabled());
  EXPECT_TRUE(u._animation->isPlaying("Idle"));
  EXPECT_EQ(u.typeAnimation, 0);
  EXPECT_EQ(GestionJeu::listIDDestination.size(), 0u);
  EXPECT_FALSE(late.init);  // registers on its first frame all the same
  const float dt = u.dt, dtLate = late.dt;
  h.step(10);
  EXPECT_EQ(u.dt, dt);  // frozen
  EXPECT_EQ(late.dt, dtLate);
}

// The match manager's timer gives the order: on level 2 after 500 s of match
// time, and an idle enemy Archer (which never turns on its own) answers it.
TEST_F(UnitLoop, AnIdleEnemyTurnsAggressiveOnTheAttackTimerOfItsLevel) {
  GestionJeu::niveau = 2;
  ControlObjHandler& archer = spawn("Archer", {0, 0, 100}, 2);
  const int32_t ownRadius = archer.rayDistance;
  ASSERT_LT(ownRadius, 1000);
  h.runSeconds(498.0);
  EXPECT_FALSE(GestionJeu::lancerAttaque);
  EXPECT_EQ(archer.rayDistance, ownRadius);
  h.runSeconds(4.0);  // the first one-second step past 500 s of match time
  EXPECT_TRUE(GestionJeu::lancerAttaque);
  EXPECT_EQ(archer.rayDistance, 1000);
}

TEST_F(UnitLoop, AnIdleEnemyTurnsAggressiveOnTheAttackOrderForGood) {
  ControlObjHandler& warrior = spawn("Warrior", {0, 0, 100}, 2);
  ControlObjHandler& guard = spawn("Warrior", {10, 0, 100}, 2);
  ControlObjHandler& mine = spawn("Vehicle", {0, 0, -100}, 1);
  h.step();
  guard.onlyDefend = true;
  ticks(warrior, 2);
  EXPECT_EQ(warrior.rayDistance, 30);
  GestionJeu::lancerAttaque = true;
  untilTick(warrior);
  EXPECT_EQ(warrior.rayDistance, 1000);
  EXPECT_EQ(guard.rayDistance, 30);
  GestionJeu::lancerAttaque = false;
  ticks(warrior, 3);
  EXPECT_EQ(warrior.rayDistance, 1000);

  // Now an answer 200 away is taken up.
  GestionJeu::listReponse.lock()->push_back(
      Reponse{warrior.ID, mine.ID, mine.transform().position()});
  GestionJeu::listReponse.lock()->push_back(
      Reponse{guard.ID, mine.ID, mine.transform().position()});
  ticks(warrior, 2);
  EXPECT_EQ(warrior.adversaire.gameObjectRTS, &mine.object());
  EXPECT_FALSE(guard.adversaire.gameObjectRTS);
}

// An enemy stays hidden until its first action tick, unless an enemy village
// is being attacked; the player's units show from the start.
TEST_F(UnitLoop, AnEnemyBodyShowsAtItsFirstActionTick) {
  auto shown = [](ControlObjHandler& u) {
    const auto* r = u.meshRender->find("Body")->get<eng::MeshRenderer>();
    return r && r->enabled();
  };
  ControlObjHandler& enemy = spawn("Warrior", {0, 0, 0}, 2);
  ControlObjHandler& mine = spawn("Warrior", {5, 0, 0}, 1);
  h.step();
  ASSERT_TRUE(enemy.meshRender);
  EXPECT_FALSE(shown(enemy));
  EXPECT_TRUE(shown(mine));
  EXPECT_FALSE(enemy.isVisible);
  untilTick(enemy);
  EXPECT_TRUE(enemy.isVisible);
  EXPECT_TRUE(shown(enemy));

  GestionJeu::isVillageEnemyStatic = true;
  ControlObjHandler& village = spawn("Warrior", {10, 0, 0}, 2);
  h.step();
  EXPECT_TRUE(shown(village));
}

// The enemy re-aims a target 50 or more away only on a draw of 10 in 10 x d.
TEST_F(UnitLoop, AFarEnemyReAimsItsChaseAboutOnceInDTicks) {
  struct Case {
    float distance;
    int low, high;  // re-aims in 4000 ticks
  } cases[] = {{40, 4000, 4000}, {200, 8, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ControlObjHandler& enemy = spawn("Warrior", {0, 0, 0}, 2);
    ControlObjHandler& target = spawn("Vehicle", {c.distance, 0, 0}, 1);
    enemy.object().get<eng::NavMeshAgent>()->speed = 0;  // keeps the distance
    enemy.rayAttack = 2;
    h.step();
    enemy.allerSurEnemy(&target.object());
    // Counted tick by tick: the match's one-second step clears the counter.
    int reAims = 0;
    for (int i = 0; i < 4000; ++i) {
      enemy.dtAction = 0;  // no stall side step: it would drop the target
      GestionJeu::nbEnemySetDestination = 0;
      untilTick(enemy);
      reAims += GestionJeu::nbEnemySetDestination;
    }
    EXPECT_EQ(enemy.adversaire.gameObjectRTS, &target.object());
    EXPECT_GE(reAims, c.low);
    EXPECT_LE(reAims, c.high);
    h.world().destroy(enemy.object());
    h.world().destroy(target.object());
    h.step();
  }
}

// The marks need a fog grid with a scale of at least 1; without one they are
// skipped, never a crash.
TEST_F(UnitLoop, FogMarksNeedAGridWithAScaleOfOneOrMore) {
  struct Case {
    int width;
    int32_t scale;
    int marked;  // the start mark, then the eight of a reveal
  } cases[] = {{64, 1, 9}, {64, 2, 9}, {0, 1, 0}, {64, 0, 0}, {64, -3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "grid " << c.width << " scale " << c.scale);
    FogOfWar::tabPixel = FogGrid(c.width, c.width);
    FogOfWar::scale = c.scale;
    FogOfWar::offset = glm::vec2(32 * c.scale, 32 * c.scale);
    ControlObjHandler& u = spawn("Unit", {0, 0, 0});
    h.step();
    h.runSeconds(0.55);
    int marked = 0;
    for (int i = 0; i < c.width; ++i)
      for (int j = 0; j < c.width; ++j) marked += FogOfWar::tabPixel.get(i, j) ? 1 : 0;
    EXPECT_EQ(marked, c.marked);
    if (c.marked) {
      EXPECT_TRUE(FogOfWar::tabPixel.get(29, 29));                                    // at start
      EXPECT_TRUE(FogOfWar::tabPixel.get(30, 28) && FogOfWar::tabPixel.get(27, 26));  // reveal
    }
    h.world().destroy(u.object());
    h.step();
  }
}

}  // namespace
}  // namespace units_test
