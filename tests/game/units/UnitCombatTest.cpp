// Combat: the melee reach, the measures of a new target, who a unit remembers,
// the Kaz blast, the Mage's fireball, the Archer's shot in and out of view.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlBatimentHandler.h"
#include "tests/game/units/UnitArena.h"

namespace units_test {
namespace {

class UnitCombat : public UnitArena {
 protected:
  ControlBatimentHandler& building(glm::vec3 at, int32_t taille, int team = 2) {
    eng::Object& o = h.world().create("Building");
    o.transform().setPosition(at);
    o.add<eng::BoxCollider>().size = glm::vec3(4, 4, 4);
    auto& b = o.add<ControlBatimentHandler>();
    b.tailleObjet = taille;
    b.typeObjet = 1;
    b.numeroEquipe = team;
    b.vieMax = 100;
    return b;
  }
  // A unit that stands where it is put.
  ControlObjHandler& rooted(const std::string& kind, glm::vec3 at, int team = 1) {
    ControlObjHandler& u = spawn(kind, at, team);
    u.object().get<eng::NavMeshAgent>()->speed = 0;
    return u;
  }
};

// Reach = rayAttack + rayAttack x taille / 2, in whole numbers: 50 against a
// building of size 3, 30 against size 1, 20 against a unit.
TEST_F(UnitCombat, MeleeReachGrowsWithTheSizeOfABuilding) {
  struct Case {
    int32_t taille;  // -1: a unit
    float distance;
    bool fights;
  } cases[] = {{3, 49.9f, true},  {3, 50.5f, false}, {1, 29.9f, true},
               {1, 30.5f, false}, {-1, 19.9f, true}, {-1, 20.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.taille << " at " << c.distance);
    ControlObjHandler& w = rooted("Warrior", {0, 0, 0});
    h.step();
    const glm::vec3 at = w.transform().position() + glm::vec3(c.distance, 0, 0);
    eng::Object* target =
        c.taille < 0 ? &rooted("Vehicle", at, 2).object() : &building(at, c.taille).object();
    h.step();
    w.allerSurEnemy(target);
    ticks(w, 2);
    EXPECT_EQ(w.mode == Mode::Attack, c.fights);
    if (!c.fights) {
      EXPECT_EQ(w.mode, Mode::MoveToPosition);
    }
    h.world().destroy(w.object());
    h.world().destroy(*target);
    h.step();
  }
}

TEST_F(UnitCombat, AMeleeBlowLandsOnceASecondOfFightingHasGathered) {
  ControlObjHandler& w = rooted("Warrior", {0, 0, 0});
  ControlObjHandler& foe = rooted("Vehicle", {5, 0, 0}, 2);
  ControlBatimentHandler& hut = building({0, 0, 20}, 3);
  h.step();
  w.allerSurEnemy(&foe.object());
  untilTick(w);  // in reach: the fight begins in this tick
  ASSERT_EQ(w.mode, Mode::Attack);
  EXPECT_TRUE(SoundManager::askAttackSword);
  ticks(w, 7);  // 8 ticks of 4/35 s: 0.91 s
  EXPECT_EQ(foe.vie, 100000);
  untilTick(w);
  EXPECT_EQ(foe.vie, 100000 - 15);
  EXPECT_EQ(foe.adversaire.gameObjectRTS, &w.object());  // it strikes back

  w.allerSurEnemy(&hut.object());
  ticks(w, 12);
  EXPECT_EQ(w.mode, Mode::Attack);
  EXPECT_EQ(hut.vie, 100 - 15);
}

// A unit put into the first slot by a blow or an arrow is measured as a unit,
// not with the size of the building fought before.
TEST_F(UnitCombat, ATargetTakenFromADamageOperationGetsItsOwnMeasures) {
  struct Case {
    const char* how;
    bool building;
    int32_t taille;
  } cases[] = {{"attaquer2", false, 0}, {"attaquerParArcher", false, 0}, {"attaquer2", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.how << (c.building ? " by a building" : " by a unit"));
    ControlObjHandler& w = rooted("Warrior", {0, 0, 0});
    h.step();
    const glm::vec3 at = w.transform().position() + glm::vec3(35, 0, 0);
    eng::Object* attacker =
        c.building ? &building(at, 2, 2).object() : &rooted("Vehicle", at, 2).object();
    h.step();
    w.adversaire.type = 3;  // left by the big building it last fought
    w.adversaire.taille = 3;
    if (std::string(c.how) == "attaquer2")
      w.attaquer2(5, attacker);
    else
      w.attaquerParArcher(attacker);
    EXPECT_EQ(w.adversaire.gameObjectRTS, attacker);
    EXPECT_EQ(w.adversaire.taille, c.taille);
    EXPECT_EQ(w.adversaire.type, c.building ? 1 : 0);
    untilTick(w);
    // 35 away: beyond the reach of 20 against a unit, within 40 against size 2.
    EXPECT_EQ(w.mode, c.building ? Mode::Attack : Mode::MoveToPosition);
    h.world().destroy(w.object());
    h.world().destroy(*attacker);
    h.step();
  }
}

TEST_F(UnitCombat, OnlyAnIdleUnitRemembersWhoShootsAtIt) {
  struct Case {
    Mode mode;
    bool remembers;
  } cases[] = {{Mode::Idle, true},
               {Mode::MoveToPosition, false},
               {Mode::Attack, false},
               {Mode::Block, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    ControlObjHandler& u = rooted("Warrior", {0, 0, 0});
    ControlObjHandler& archer = rooted("Archer", {30, 0, 0}, 2);
    ControlObjHandler& other = rooted("Vehicle", {-30, 0, 0}, 2);
    h.step();
    u.mode = c.mode;
    u.attaquerParArcher(&archer.object());
    EXPECT_EQ(u.adversaire.gameObjectRTS == &archer.object(), c.remembers);
    EXPECT_EQ(u.vie, 100);  // the arrow does the damage
    u.mode = c.mode;
    u.adversaire.gameObjectRTS = &other.object();
    u.attaquerParArcher(&archer.object());  // the first slot taken: the second
    EXPECT_EQ(u.adversaire.gameObjectRTS, &other.object());
    EXPECT_EQ(u.adversaire.gameObjectRTS2 == &archer.object(), c.remembers);
    for (ControlObjHandler* x : {&u, &archer, &other}) h.world().destroy(x->object());
    h.step();
  }
}

// A tower that goes into the second slot leaves the measures of the first.
TEST_F(UnitCombat, ATowerInTheSecondSlotLeavesTheMeasuresOfTheFirst) {
  ControlObjHandler& u = rooted("Warrior", {0, 0, 0});
  ControlObjHandler& foe = rooted("Vehicle", {10, 0, 0}, 2);
  ControlBatimentHandler& tower = building({0, 0, 15}, 1);
  h.step();
  u.attaquerParTourelle(&tower.object());
  EXPECT_EQ(u.adversaire.gameObjectRTS, &tower.object());
  EXPECT_EQ(u.adversaire.type, 1);
  EXPECT_EQ(u.adversaire.taille, 2);
  u.adversaire = GameObjectRTS{};
  u.attaquer2(1, &foe.object());
  u.mode = Mode::Idle;
  u.attaquerParTourelle(&tower.object());
  EXPECT_EQ(u.adversaire.gameObjectRTS2, &tower.object());
  EXPECT_EQ(u.adversaire.taille, 0);
  EXPECT_EQ(u.adversaire.type, 0);
}

TEST_F(UnitCombat, AChaseOrderAtAGoneObjectStillMovesSoundsAndClearsTheSecondSlot) {
  ControlObjHandler& u = rooted("Warrior", {0, 0, 0});
  ControlObjHandler& foe = rooted("Vehicle", {10, 0, 0}, 2);
  ControlObjHandler& other = rooted("Vehicle", {-10, 0, 0}, 2);
  h.step();
  const eng::Ref<eng::Object> gone = &foe.object();
  h.world().destroy(foe.object());
  h.step();
  ASSERT_FALSE(gone);
  u.adversaire.gameObjectRTS2 = &other.object();
  SoundManager::askMove = false;
  u.dtAction = 5;
  u.allerSurEnemy(gone.get());
  EXPECT_EQ(u.mode, Mode::MoveToPosition);
  EXPECT_TRUE(SoundManager::askMove);
  EXPECT_FALSE(u.adversaire.gameObjectRTS2);
  EXPECT_FALSE(u.adversaire.gameObjectRTS);
  EXPECT_EQ(u.dtAction, 0.0f);

  // A chase order at a unit after a building measures the unit as a unit.
  u.adversaire.taille = 3;
  u.allerSurEnemy(&other.object());
  EXPECT_EQ(u.adversaire.gameObjectRTS, &other.object());
  EXPECT_EQ(u.adversaire.taille, 0);
}

// The blast takes 500 from everything within 10, the player's own included,
// and the Kaz dies and counts as a loss.
TEST_F(UnitCombat, AKazBlastHurtsFriendAndFoeWithinTenAndTheKazDies) {
  ControlObjHandler& kaz = rooted("Kaz", {0, 0, 0});
  ControlObjHandler& foe = rooted("Warrior", {2, 0, 0}, 2);
  ControlObjHandler& friendNear = rooted("Warrior", {0, 0, 8});
  ControlObjHandler& foeFar = rooted("Warrior", {0, 0, -14}, 2);
  ControlBatimentHandler& hut = building({-7, 0, 0}, 1);
  hut.vieMax = 2000;
  hut.object().add<eng::BoxCollider>();  // a second collider: still one blast
  friendNear.vie = 1000;
  h.step();
  const eng::Ref<eng::Object> kazObj = &kaz.object(), foeObj = &foe.object();
  const eng::Ref<eng::Object> friendObj = &friendNear.object(), farObj = &foeFar.object();
  kaz.allerSurEnemy(&foe.object());
  untilTick(kaz);  // in reach at once
  EXPECT_EQ(kaz.vie, -10);
  EXPECT_TRUE(SoundManager::askExplosion);
  EXPECT_NE(h.find("Explosion"), nullptr);
  EXPECT_FALSE(foeObj);  // gone in the same frame, by its own loop
  EXPECT_EQ(friendNear.vie, 500);
  EXPECT_EQ(foeFar.vie, 100);
  EXPECT_EQ(hut.vie, 1500);
  h.step();
  EXPECT_FALSE(kazObj);
  EXPECT_TRUE(friendObj);
  EXPECT_TRUE(farObj);
  EXPECT_EQ(GestionJeu::unitsLost, 1);
  EXPECT_EQ(GestionJeu::unitsKilled, 1);
  EXPECT_EQ(GestionJeu::nbKazActif, 0);
  EXPECT_EQ(GestionJeu::nbPersoEquipe1, 1);
  EXPECT_EQ(GestionJeu::nbPersoEquipe2, 1);
}

TEST_F(UnitCombat, TheMagesFireballFallsAtOneOfSixteenPlacesAroundTheTarget) {
  ControlObjHandler& mage = rooted("Mage", {0, 0, 0});
  ControlObjHandler& foe = rooted("Vehicle", {0, 0, 20}, 2);
  h.step();
  mage.allerSurEnemy(&foe.object());
  std::set<std::pair<int, int>> offsets;
  int shots = 0;
  for (int frame = 0; frame < 60 * fps && shots < 200; ++frame) {
    h.step();
    for (eng::Object* ball : h.world().findAllWithTag("Projectile")) {
      if (ball->destroyPending()) continue;
      const glm::vec3 d = ball->transform().position() - foe.transform().position();
      EXPECT_FLOAT_EQ(d.y, 10.0f);
      EXPECT_EQ(d.x, std::round(d.x));
      EXPECT_EQ(d.z, std::round(d.z));
      offsets.insert({static_cast<int>(d.x), static_cast<int>(d.z)});
      ++shots;
      h.world().destroy(*ball);
    }
  }
  EXPECT_EQ(shots, 200);
  EXPECT_TRUE(SoundManager::askBouleDeFeu);
  EXPECT_EQ(offsets.size(), 16u);
  for (const auto& [a, b] : offsets) {
    EXPECT_GE(a, -2);
    EXPECT_LE(a, 1);
    EXPECT_GE(b, -2);
    EXPECT_LE(b, 1);
  }
  EXPECT_EQ(mage.transform().eulerAngles().x, 0.0f);  // keeps only its heading
}

// Where the camera looks must not decide a fight: out of view the Archer's
// clips are culled, and the "Shoot" clip's time still looses the arrow.
TEST_F(UnitCombat, AnArcherOutOfViewStillShootsWhenItsShootClipPassesShootTime) {
  struct Case {
    const char* where;
    glm::vec3 at;  // the camera stands at (0, 30, -60) looking along +z
    float shootTime;
    bool fires;
  } cases[] = {{"in view", {0, 0, 0}, 0.5f, true},
               {"behind the camera", {0, 0, -80}, 0.5f, true},
               {"beyond the culling distance", {0, 0, 120}, 0.5f, true},
               {"in view, shootTime past the clip", {0, 0, 0}, 1.5f, false},
               {"out of view, shootTime past the clip", {0, 0, -80}, 1.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ControlObjHandler& archer = rooted("Archer", c.at);
    archer.shootTime = c.shootTime;
    ControlObjHandler& foe = rooted("Vehicle", c.at + glm::vec3(0, 0, 25), 2);
    h.step();
    SoundManager::askBow = false;
    archer.allerSurEnemy(&foe.object());
    h.runSeconds(6.0);
    const bool inView = c.at.z == 0.0f;
    EXPECT_EQ(archer._animation->culled(), !inView);
    EXPECT_TRUE(archer._animation->enabled());
    EXPECT_EQ(archer.mode, Mode::Attack);
    const auto arrows = h.world().findAllWithTag("Projectile");
    EXPECT_EQ(!arrows.empty(), c.fires);
    EXPECT_EQ(SoundManager::askBow, c.fires);
    if (c.fires) {
      EXPECT_GE(arrows.size(), 2u);  // about one a second
      EXPECT_LE(arrows.size(), 5u);
      EXPECT_EQ(foe.adversaire.gameObjectRTS, &archer.object());
    }
    for (eng::Object* a : arrows) h.world().destroy(*a);
    h.world().destroy(archer.object());
    h.world().destroy(foe.object());
    h.step();
  }
}

}  // namespace
}  // namespace units_test
