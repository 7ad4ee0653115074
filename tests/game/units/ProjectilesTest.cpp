// Arrows, fireballs and the timed effect, with the shipped templates and the
// match's physics layers: what a contact hurts, what it spawns, when each goes.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/audio/SoundManager.h"
#include "game/units/BouleDeFeu.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/Explosif.h"
#include "game/units/PhysicsLayers.h"
#include "game/units/fleche1.h"
#include "tests/support/Harness.h"

namespace {

const glm::quat noTurn(1, 0, 0, 0);

class Projectiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ignoreMatchLayerPairs(eng::Physics::of(h_.world()));
    SoundManager::askExplosion = false;
  }

  eng::Object& make(const char* path, glm::vec3 at) {
    return h_.world().instantiate(eng::Template::load(path), at, noTurn);
  }
  // A unit of the shipped templates whose record only takes damage (its own
  // behaviour stays switched off).
  ControlObjHandler& unit(const char* path, glm::vec3 at) {
    auto& record = *make(path, at).get<ControlObjHandler>();
    record.setEnabled(false);
    return record;
  }
  ControlBatimentHandler& building(const char* path, glm::vec3 at) {
    auto& record = *make(path, at).get<ControlBatimentHandler>();
    record.setEnabled(false);
    record.vie = record.vieMax;
    return record;
  }
  // A projectile flying level at the given velocity.
  eng::Object& shoot(const char* path, glm::vec3 from, glm::vec3 velocity) {
    eng::Object& p = make(path, from);
    p.transform().lookAt(from + velocity);
    auto* body = p.get<eng::Rigidbody>();
    body->useGravity = false;
    body->setVelocity(velocity);
    return p;
  }
  // Whether the object is still in the scene (not yet destroyed).
  bool alive(const eng::Ref<eng::Object>& o) const { return static_cast<bool>(o); }
  int count(const char* name) {
    int n = 0;
    for (eng::Object* r : h_.world().roots())
      if (r && r->name() == name) ++n;
    return n;
  }

  eng::test::Harness h_;
};

// Each side's arrows and fireballs pass through that side's units and
// buildings (an arrow is born inside its archer, a tower's over its roof) and
// hurt the other side's; the touched projectile goes.
TEST_F(Projectiles, EachSidesProjectilesHurtOnlyTheOtherSide) {
  struct Case {
    const char* projectile;
    const char* target;
    bool hurt;
  };
  const Case cases[] = {
      {"PrefabsPerso/Fleche1-1", "PrefabsPersoEnemy/Warrior", true},
      {"PrefabsPerso/Fleche1-1", "PrefabsPerso/Warrior", false},
      {"PrefabsPersoEnemy/Fleche2-1", "PrefabsPerso/Gort", true},
      {"PrefabsPersoEnemy/Fleche2-1", "PrefabsPersoEnemy/Archer", false},
      {"PrefabsPerso/Fleche1-1", "BatimentPrefab/TowerEnemy", true},
      {"PrefabsPerso/Fleche1-1", "BatimentPrefab/Tower", false},
      {"PrefabsPersoEnemy/Fleche2-1", "BatimentPrefab/Hute", true},
      {"PrefabsPersoEnemy/Fleche2-1", "BatimentPrefab/HuteEnemy", false},
      {"PrefabsPerso/BouleDeFeu", "PrefabsPersoEnemy/Mage", true},
      {"PrefabsPerso/BouleDeFeu", "PrefabsPerso/Peon", false},
      {"PrefabsPersoEnemy/BouleDeFeu", "BatimentPrefab/QG", true},
      {"PrefabsPersoEnemy/BouleDeFeu", "BatimentPrefab/QGEnemy", false},
  };
  float z = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.projectile) + " at " + c.target);
    z += 40;  // each pair far from the others
    eng::Object& target = make(c.target, {0, 0, z});
    auto* unitRecord = target.get<ControlObjHandler>();
    auto* buildingRecord = target.get<ControlBatimentHandler>();
    if (unitRecord) unitRecord->setEnabled(false);
    if (buildingRecord) {
      buildingRecord->setEnabled(false);
      buildingRecord->vie = buildingRecord->vieMax;
    }
    const int32_t before = unitRecord ? unitRecord->vie : buildingRecord->vie;
    eng::Ref<eng::Object> p = &shoot(c.projectile, {-12, 1.5f, z}, {30, 0, 0});
    const int32_t damage =
        p->get<fleche1>() ? p->get<fleche1>()->damage : p->get<BouleDeFeu>()->damage;
    h_.runSeconds(0.8);
    const int32_t after = unitRecord ? unitRecord->vie : buildingRecord->vie;
    EXPECT_EQ(before - after, c.hurt ? damage : 0);
    EXPECT_EQ(alive(p), !c.hurt);  // one that passed flies on
    if (p) h_.world().destroy(*p);
    h_.world().destroy(target);
    h_.step();
  }
}

// An arrow that touches a unit out of play (a Peon in a mine) hurts nothing
// and still goes; one that touches nothing goes after a second.
TEST_F(Projectiles, ArrowsGoOnTheirFirstTouchOrAfterOneSecond) {
  ControlObjHandler& peon = unit("PrefabsPersoEnemy/Peon", {0, 0, 0});
  peon.actif = false;
  eng::Ref<eng::Object> arrow = &shoot("PrefabsPerso/Fleche1-1", {-8, 1.5f, 0}, {30, 0, 0});
  h_.runSeconds(0.5);
  EXPECT_FALSE(alive(arrow));
  EXPECT_EQ(peon.vie, 60);

  eng::Ref<eng::Object> stray = &shoot("PrefabsPerso/Fleche1-1", {0, 30, 0}, {20, 0, 0});
  h_.step(58);  // 0.97 s
  ASSERT_TRUE(alive(stray));
  EXPECT_LT(stray->get<fleche1>()->dt, fleche1::lifetime);
  h_.step(4);
  EXPECT_FALSE(alive(stray));
}

// A fireball that lands on a unit bursts there: the effect appears 2 above
// it, the cue is asked for, the unit loses the damage and the fireball goes.
// The shipped one, a trigger, does the same on the ground, which it cannot hurt.
TEST_F(Projectiles, AFireballBurstsOnWhatItMeetsAndHurtsWhatItTouches) {
  ControlObjHandler& warrior = unit("PrefabsPersoEnemy/Warrior", {0, 0, 0});
  warrior.vie = 150;
  eng::Ref<eng::Object> ball = &make("PrefabsPerso/BouleDeFeu", {0, 10, 0});
  const int32_t damage = ball->get<BouleDeFeu>()->damage;
  float landedAt = 0;
  for (int i = 0; i < 120 && ball; ++i) {
    landedAt = ball->transform().position().y;
    h_.step();
  }
  ASSERT_FALSE(alive(ball));
  EXPECT_EQ(warrior.vie, 150 - damage);
  EXPECT_TRUE(SoundManager::askExplosion);
  ASSERT_EQ(count("Explosion"), 1);
  eng::Object* burst = h_.find("Explosion");
  EXPECT_NEAR(burst->transform().position().y, landedAt + BouleDeFeu::burstHeight, 0.5f);
  EXPECT_EQ(burst->transform().rotation(), noTurn);

  SoundManager::askExplosion = false;
  eng::Object& ground = h_.world().create("Ground");
  ground.setLayer(layer::Ground);
  ground.transform().setPosition({40, -0.5f, 0});
  ground.add<eng::BoxCollider>().size = {20, 1, 20};
  ball = &make("PrefabsPerso/BouleDeFeu", {40, 6, 0});
  h_.runSeconds(2.0);
  EXPECT_FALSE(alive(ball));
  EXPECT_TRUE(SoundManager::askExplosion);
  EXPECT_GE(count("Explosion"), 1);  // the first burst may have faded by now
}

// A solid fireball that collides with a solid body bursts without hurting
// it, even when that body carries a unit record.
TEST_F(Projectiles, ASolidFireballBurstsOnASolidBodyAndHurtsNothing) {
  eng::Object& slab = h_.world().create("Slab");
  slab.setLayer(layer::Team2);
  slab.transform().setPosition({0, -0.5f, 0});
  slab.add<eng::BoxCollider>().size = {20, 1, 20};
  ControlObjHandler& record = slab.add<ControlObjHandler>();
  record.setEnabled(false);

  eng::Object& ball = h_.world().create("Ball");
  ball.setLayer(layer::Projectile1);
  ball.transform().setPosition({0, 4, 0});
  ball.add<eng::Rigidbody>();
  ball.add<eng::SphereCollider>().radius = 0.5f;
  ball.add<BouleDeFeu>().explosion = eng::Template::load("Explosion");
  eng::Ref<eng::Object> b = &ball;
  h_.runSeconds(2.0);
  EXPECT_FALSE(alive(b));
  EXPECT_EQ(record.vie, 100);
  EXPECT_TRUE(SoundManager::askExplosion);
  EXPECT_EQ(count("Explosion"), 1);
}

TEST_F(Projectiles, AFireballThatMeetsNothingGoesAfterFourSeconds) {
  eng::Ref<eng::Object> ball = &shoot("PrefabsPersoEnemy/BouleDeFeu", {0, 50, 0}, {0, 0, 0});
  h_.runSeconds(3.95);
  ASSERT_TRUE(alive(ball));
  h_.runSeconds(0.1);
  EXPECT_FALSE(alive(ball));
  EXPECT_FALSE(SoundManager::askExplosion);
  EXPECT_EQ(count("Explosion"), 0);
}

// An effect template that cannot be built is logged; the unit under the
// fireball is hurt all the same and the fireball goes.
TEST_F(Projectiles, ABrokenBurstEffectIsLoggedAndTheTargetStillHurt) {
  eng::LogCapture log;
  ControlObjHandler& warrior = unit("PrefabsPersoEnemy/Warrior", {0, 0, 0});
  eng::Ref<eng::Object> ball = &make("PrefabsPerso/BouleDeFeu", {0, 8, 0});
  ball->get<BouleDeFeu>()->explosion = eng::Template::load("Test/BrokenEffect");
  const int32_t damage = ball->get<BouleDeFeu>()->damage;
  h_.runSeconds(2.0);
  EXPECT_FALSE(alive(ball));
  EXPECT_EQ(warrior.vie, 100 - damage);
  EXPECT_TRUE(log.contains("BouleDeFeu#explosion failed"));
  EXPECT_TRUE(SoundManager::askExplosion);
}

// The effect counts its time down and goes once it is below 0, whatever else it carries.
TEST_F(Projectiles, TheTimedEffectGoesWhenItsTimeRunsOut) {
  eng::Object& effect = h_.world().create("Effect");
  effect.add<Explosif>().dt = 0.5f;
  eng::Ref<eng::Object> e = &effect;
  h_.runSeconds(0.45);
  ASSERT_TRUE(alive(e));
  h_.runSeconds(0.1);
  EXPECT_FALSE(alive(e));

  // The shipped burst carries one with its four seconds.
  eng::Object& explosion = make("Explosion", {0, 0, 0});
  EXPECT_FLOAT_EQ(explosion.get<Explosif>()->dt, 4.0f);
}

}  // namespace
