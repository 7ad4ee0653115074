// The unit templates of both sides: each kind carries the parts its code
// looks for, its side's layer and projectile, and no part its kind must lack.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/model/ModelInstance.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/PhysicsLayers.h"
#include "game/units/deplacementUniteVolante.h"
#include "game/units/fleche1.h"
#include "tests/support/Harness.h"

namespace {

// One unit kind: the name its template has in both sides' folders, and the type its record must
// report.
struct Kind {
  const char* file;
  TypePerso type;
};
constexpr Kind kinds[] = {
    {"Peon", TypePerso::Peon},
    {"Warrior", TypePerso::Warrior},
    {"Archer", TypePerso::Archer},
    {"Brut", TypePerso::Brut},
    {"Gort", TypePerso::Gort},
    {"Tank", TypePerso::Tank},
    {"Spy", TypePerso::Spy},
    {"Mage", TypePerso::Mage},
    {"Kaz", TypePerso::Kaz},
    {"UniteVolante", TypePerso::uniteVolante},
    {"TankVehicule", TypePerso::TankVehicule},
    {"Helicoptere", TypePerso::Helicoptere},
};

// Puts 12 kinds on 2 sides, so 24 units, into one world. ASSERT stands where later lines need the
// part and ends the whole test; EXPECT lets the remaining kinds be checked.
TEST(UnitTemplates, EveryKindOnBothSidesCarriesItsParts) {
  eng::test::Harness h;
  for (int side : {1, 2}) {
    for (const Kind& k : kinds) {
      // The sides share file names and differ only in the folder: the Archer of side 2 is
      // PrefabsPersoEnemy/Archer.
      const std::string path =
          std::string(side == 1 ? "PrefabsPerso/" : "PrefabsPersoEnemy/") + k.file;
      SCOPED_TRACE(path);
      eng::Object& o = h.world().instantiate(eng::Template::load(path));
      const auto* record = o.get<ControlObjHandler>();
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->typePerso, k.type);
      EXPECT_EQ(record->numeroEquipe, side);
      EXPECT_EQ(record->activerSaisie, side == 1);
      EXPECT_EQ(o.layer(), side == 1 ? layer::Team1 : layer::Team2);
      EXPECT_FALSE(record->prefabLife.empty());
      ASSERT_NE(o.child("SelectedIndicator"), nullptr);
      EXPECT_FALSE(o.child("SelectedIndicator")->activeSelf());
      ASSERT_NE(o.child("Ombre"), nullptr);
      EXPECT_TRUE(o.child("Ombre")->activeSelf());
      ASSERT_NE(o.get<eng::ModelInstance>(), nullptr);
      EXPECT_NE(o.get<eng::Collider>(), nullptr);

      const bool flying = isFlying(k.type);
      // A unit has exactly one of these two: a walking kind the NavMeshAgent, a flying kind
      // deplacementUniteVolante. A template with both or neither fails.
      EXPECT_EQ(o.get<eng::NavMeshAgent>() != nullptr, !flying);
      EXPECT_EQ(o.get<deplacementUniteVolante>() != nullptr, flying);
      EXPECT_EQ(o.get<eng::Animation>() != nullptr, !isWithoutAnimation(k.type));
      if (const auto* agent = o.get<eng::NavMeshAgent>()) {
        // The limit follows the record's own animationSpeed: at 2, the agent's speed has to exceed
        // 3.
        EXPECT_GT(agent->speed, 1.5f * record->animationSpeed) << "it must be seen to run";
      }

      if (k.type == TypePerso::Archer || k.type == TypePerso::Mage) {
        ASSERT_FALSE(record->projectile.empty());
        eng::Object& shot = h.world().instantiate(record->projectile);
        // Catches a template of one side that names the other side's shot.
        EXPECT_EQ(shot.layer(), side == 1 ? layer::Projectile1 : layer::Projectile2);
        // A Mage's shot is checked for its layer alone.
        if (k.type == TypePerso::Archer) {
          EXPECT_NE(shot.get<fleche1>(), nullptr);
        }
      } else {
        EXPECT_TRUE(record->projectile.empty());
      }
    }
  }
  // One frame with the 24 units and 4 shots together; no expectation follows, so it only has to
  // run through.
  h.step();
}

}  // namespace

// The Peon's sack, bundle and axe are nodes of its model, which a template
// cannot name: the unit finds them at its start, and carries nothing yet.
TEST(UnitTemplates, APeonFindsItsToolsAndStartsUnloaded) {
  eng::test::Harness h;
  h.world().create("Canvas3D");
  eng::Object& o = h.world().instantiate(eng::Template::load("PrefabsPerso/Peon"));
  // The tools are looked up during this frame, so their pointers are tested only after it.
  h.step();
  const auto* peon = o.get<ControlObjHandler>();
  ASSERT_NE(peon, nullptr);
  ASSERT_TRUE(peon->SacOr && peon->SacBois && peon->hache);
  EXPECT_FALSE(peon->SacOr->activeSelf());
  EXPECT_FALSE(peon->SacBois->activeSelf());
  EXPECT_TRUE(peon->hache->activeInHierarchy());
}
