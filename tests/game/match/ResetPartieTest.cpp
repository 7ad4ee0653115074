/*
 * Checks what GestionJeu::ResetPartie does to the static fields of MatchState, and which values a
 * fresh process starts with. The main test builds a table of closures, one FieldCase per field,
 * dirties the fields, runs the reset once and then asks each closure whether its field was put
 * back or left alone. A second test runs the reset under both StoredData::debug settings, which
 * decide the starting gold and wood. The last one compares the first values in a child process,
 * because these fields are shared by the tests of one process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace {

using M = MatchState;
using ObjRef = eng::Ref<eng::Object>;

// One field of the match state: how to dirty it, and how to recognise the
// dirty value and the reset value (none for fields the reset leaves alone).
struct FieldCase {
  // Printed in failure messages; the macros below fill it with the field's identifier.
  std::string name;
  std::function<void()> dirty;
  std::function<bool()> isDirty;
  // Null for a kept field, which the test takes to mean that the field must still be dirty after
  // the reset.
  std::function<bool()> isReset;
};

// The closures hold a reference, so the field must outlive the table, as static members do. Both
// values share the type V and must be written alike: 0.5f with 0.0f compiles, 0.5f with 0 does
// not. Equality is exact, so a float field needs a float literal.
template <class F, class V>
FieldCase resetTo(const char* name, F& field, V dirty, V reset) {
  return {name, [&field, dirty] { field = dirty; }, [&field, dirty] { return field == dirty; },
          [&field, reset] { return field == reset; }};
}

// Pick a dirty value that a reset would not write, or an unwanted reset of the field would go
// unseen.
template <class F, class V>
FieldCase kept(const char* name, F& field, V dirty) {
  return {name, [&field, dirty] { field = dirty; }, [&field, dirty] { return field == dirty; },
          nullptr};
}

// Dirty here means not empty, so one item is enough and the item type needs no equality operator.
template <class List, class T>
FieldCase emptied(const char* name, List& list, T item) {
  return {name,
          [&list, item] {
            // The same helper serves shared lists and plain containers. What lock() returns is a
            // temporary, gone at the end of the statement, before size() is asked.
            if constexpr (requires { list.lock(); }) {
              list.lock()->push_back(item);
            } else {
              list.push_back(item);
            }
          },
          [&list] { return list.size() > 0; }, [&list] { return list.size() == 0; }};
}

// An item with commas inside braces needs parentheses of its own, as in (Demande{1, 1, far}), or
// the preprocessor would split it into several arguments.
#define RESET(f, dirty, value) resetTo(#f, M::f, dirty, value)
#define KEPT(f, dirty) kept(#f, M::f, dirty)
#define EMPTIED(f, item) emptied(#f, M::f, item)

class ResetPartie : public ::testing::Test {
 protected:
  // The table below expects 450 gold and 50 wood, which holds with the debug setting off. TearDown
  // clears it again for tests that run later in the same process.
  void SetUp() override { StoredData::debug = false; }
  void TearDown() override { StoredData::debug = false; }

  eng::test::Harness h_;
};

// Every field is given a value unlike both its first and its reset value; the
// reset must put back exactly the fields it owns and leave the others alone.
TEST_F(ResetPartie, ResetsItsFieldsAndLeavesTheOthers) {
  const ObjRef obj(h_.world().create("thing"));
  const glm::vec3 far(7, 8, 9);
  // The dirty value must differ from the reset one, so threadTiming, which goes back to 3, is
  // dirtied with 0. The threadVector row is written by hand because that field is accessed through
  // store() and load(). A field added to MatchState is not covered until it gets a row here.
  const std::vector<FieldCase> cases = {
      // Match flow.
      KEPT(actif, false),
      KEPT(niveau, 5),
      RESET(fin, 98, 0),
      KEPT(lancerAttaque, true),
      KEPT(isVillageStatic, true),
      KEPT(isVillageEnemyStatic, true),
      KEPT(isVillageEnemyOK, true),
      KEPT(isTroupeOK, true),
      KEPT(langue, 3),
      // Clocks and frame statistics.
      RESET(dt, 0.5f, 0.0f),
      RESET(ralentir, 0.1f, 0.0f),
      RESET(frameCount, 30.0f, 0.0f),
      RESET(fps, 60, 0),
      RESET(lowFPS, 12, 1000),
      RESET(moyFPS, 55.5f, 0.0f),
      RESET(nbFPS, 40, 0),
      KEPT(width, 1920),
      KEPT(height, 1080),
      // Resources and score.
      RESET(ressourceOR, 1234, 450),
      RESET(ressourceBOIS, 321, 50),
      RESET(ressourceFER, 7, 0),
      RESET(ressourcePIERRE, 8, 0),
      RESET(score, 900, 0),
      RESET(unitsLost, 4, 0),
      RESET(unitsKilled, 11, 0),
      // Population and buildings.
      RESET(nbPersoEquipe1, 10, 0),
      RESET(nbPersoEquipe2, 20, 0),
      RESET(nbBatimentEquipe1, 3, 0),
      RESET(nbBatimentEquipe2, 4, 0),
      RESET(nbPersoMaxi, 45, 0),
      RESET(nbHute, 3, 0),
      RESET(nbHuteMaxi, 4, 8),
      RESET(nbTower, 2, 0),
      RESET(nbTowerMaxi, 3, 10),
      RESET(sawmill, 1, 0),
      RESET(forge, 1, 0),
      RESET(chaudron, 1, 0),
      KEPT(forgeTerminer, true),
      KEPT(sawMillTerminer, true),
      KEPT(chaudronTerminer, true),
      RESET(nbEquipe1, 17, -1),
      RESET(nbEquipe2, 23, -1),
      // Training.
      EMPTIED(listEntraintement, (Entrainement{1, 0, 30, 30})),
      RESET(nbPeon, 1, 0),
      RESET(nbWarrior, 2, 0),
      RESET(nbArcher, 3, 0),
      RESET(nbBrut, 4, 0),
      RESET(nbGort, 5, 0),
      RESET(nbTank, 6, 0),
      RESET(nbSpy, 7, 0),
      RESET(nbMage, 8, 0),
      RESET(nbKaz, 9, 0),
      KEPT(nbPeonActif, 1),
      KEPT(nbWarriorActif, 2),
      KEPT(nbArcherActif, 3),
      KEPT(nbBrutActif, 4),
      KEPT(nbGortActif, 5),
      KEPT(nbTankActif, 6),
      KEPT(nbSpyActif, 7),
      KEPT(nbMageActif, 8),
      KEPT(nbKazActif, 9),
      KEPT(posXPerso, 72),
      KEPT(posZPerso, 56),
      KEPT(posXPersoInit, 65),
      KEPT(posZPersoInit, 61),
      // Construction.
      KEPT(BuildBat, 3),
      KEPT(cleanArea, true),
      KEPT(buildPos, glm::vec2(4, 5)),
      // Interface flags.
      KEPT(AfficherInfoBatiment, true),
      KEPT(BatimentActif, obj),
      RESET(menuOrcActif, true, false),
      KEPT(menuPauseActif, true),
      RESET(menuConstructionActif, true, false),
      KEPT(lastTouch, 2),
      KEPT(Canvas3D, obj),
      // Team registry and object queues.
      EMPTIED(Equipe1New, (Equipe{1, far, true})),
      EMPTIED(Equipe2New, (Equipe{2, far, true})),
      EMPTIED(listGameObjetADesactiver, obj),
      EMPTIED(listGameObjetASupprimer, obj),
      EMPTIED(listArbres, obj),
      // Proximity worker.
      EMPTIED(listDemande, (Demande{1, 1, far})),
      EMPTIED(listReponse, (Reponse{1, 2, far})),
      EMPTIED(listIDDestination, (GestionDestination{1, true})),
      RESET(nbDemande, 6.0, 0.0),
      FieldCase{"threadVector", [far] { M::threadVector.store(far); },
                [far] { return M::threadVector.load() == far; }, nullptr},
      RESET(numeroObj, 42, -1),
      RESET(threadDistance, 12.5f, 99999.0f),
      RESET(threadDistanceTmp, 13.5f, 99999.0f),
      RESET(nbBoucleThread, 100.0, 0.0),
      RESET(nbThreadTraite, 50.0, 0.0),
      RESET(nbDemandeTotal, 70.0, 0.0),
      RESET(threadTiming, 0, 3),
      KEPT(nbEnemySetDestination, 6),
  };

  // The fields are dirtied in one pass and checked in a second, so a field overwritten while
  // another is being set shows up as not dirty.
  for (const FieldCase& c : cases) c.dirty();
  for (const FieldCase& c : cases) {
    ASSERT_TRUE(c.isDirty()) << c.name;
    if (c.isReset) {
      // If the two values were equal, a reset that skipped the field would still pass.
      ASSERT_FALSE(c.isReset()) << c.name << ": dirty value equals the reset one";
    }
  }

  GestionJeu::ResetPartie();

  for (const FieldCase& c : cases) {
    if (c.isReset) {
      EXPECT_TRUE(c.isReset()) << c.name << " not reset";
    } else {
      EXPECT_TRUE(c.isDirty()) << c.name << " changed by the reset";
    }
  }
}

TEST_F(ResetPartie, DebugSettingGivesDeveloperResources) {
  struct Case {
    bool debug;
    int32_t gold, wood;
  };
  for (const Case& c : {Case{false, 450, 50}, Case{true, 50000, 5000}}) {
    SCOPED_TRACE(c.debug ? "debug on" : "debug off");
    StoredData::debug = c.debug;
    // Iron and stone go back to 0 under either setting; the 9 makes a skipped reset visible.
    M::ressourceFER = 9;
    M::ressourcePIERRE = 9;

    GestionJeu::ResetPartie();

    EXPECT_EQ(M::ressourceOR, c.gold);
    EXPECT_EQ(M::ressourceBOIS, c.wood);
    EXPECT_EQ(M::ressourceFER, 0);
    EXPECT_EQ(M::ressourcePIERRE, 0);
  }
}

// The values the process starts with, where they are not the reset ones. The
// other tests of this binary may have run in this process already, so the
// check runs in a freshly started copy of it.
int firstValueMismatches() {
  // Reading through double lets one table hold flags and integers; a 32-bit integer fits exactly,
  // so the comparison with == is exact.
  struct First {
    const char* name;
    std::function<double()> read;
    double value;
  };
  auto check = [](const std::vector<First>& table) {
    // The loop goes on after a mismatch, so one run prints each wrong value.
    int bad = 0;
    for (const First& f : table) {
      if (f.read() == f.value) continue;
      std::fprintf(stderr, "%s is %g, expected %g\n", f.name, f.read(), f.value);
      ++bad;
    }
    return bad;
  };
  // This table must be read before the reset below, which moves nbTowerMaxi from 6 to 10 and the
  // gold from 0 to 450.
  int bad = check({
      {"actif", [] { return double(M::actif); }, 1},
      {"niveau", [] { return double(M::niveau); }, 99},
      {"width", [] { return double(M::width); }, 1},
      {"height", [] { return double(M::height); }, 1},
      {"ressourceOR", [] { return double(M::ressourceOR); }, 0},
      {"ressourceBOIS", [] { return double(M::ressourceBOIS); }, 0},
      {"nbTowerMaxi", [] { return double(M::nbTowerMaxi); }, 6},
      {"recupNbEquipe1()", [] { return double(GestionJeu::recupNbEquipe1()); }, -1},
      {"recupNbEquipe2()", [] { return double(GestionJeu::recupNbEquipe2()); }, -1},
  });
  GestionJeu::ResetPartie();
  bad += check({{"nbTowerMaxi after a reset", [] { return double(M::nbTowerMaxi); }, 10}});
  return bad;
}

TEST(MatchStateFirstUse, StartsWithItsFirstValues) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-executes the binary: fresh state
  // The number of mismatches is the exit code, so 0 means that nothing differed. The two tables
  // hold ten rows, far below 256, where an exit code would wrap round to 0.
  EXPECT_EXIT(std::exit(firstValueMismatches()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
