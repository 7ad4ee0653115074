// Peons gathering on a small map: the headquarters with its drop-off, one
// mine and three trees (two close together, one far off).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/GestionMine.h"
#include "game/units/TriggerArbre.h"
#include "tests/support/Harness.h"

namespace {

// Sends Peons to a mine or a tree and watches their flags, loads and position frame by frame until
// the trip has gone as expected. A test usually places its units, steps a few frames so they can
// start, gives the order with allerSurObjet, then waits in until() for actif to fall, which marks
// a Peon at work, or to rise again as it leaves the mine. The gold and wood totals, the tree list,
// the selectable list and the sound requests are static and outlive a fixture, so tests compare
// against a total read beforehand or set the value first.
class Gather : public testing::Test {
 protected:
  static constexpr int fps = 30;

  Gather() {
    // Seeded before the scene loads, so that random draws such as the tree search's coin tosses
    // repeat from run to run.
    eng::Random::setRunSeed(20261230);
    // The list is static: entries left by an earlier test would make the emptiness check below
    // skip the filling and leave trees of another world in it.
    GestionJeu::listArbres.clear();
    h.load("Gather");
    h.step();  // the manager's start
    // The match's set-up lists the trees; this fills it where it does not yet.
    if (GestionJeu::listArbres.empty())
      for (eng::Object* tree : h.world().findAllWithTag("Arbres"))
        GestionJeu::listArbres.push_back(tree);
  }

  // A player's Peon that stays where it is put until it gets an order.
  ControlObjHandler& peon(glm::vec3 at) {
    eng::Object& o = h.world().instantiate(eng::Template::load("PrefabsPerso/Peon"));
    o.transform().setPosition(at);
    auto* unit = o.get<ControlObjHandler>();
    unit->sorted = false;
    return *unit;
  }

  eng::Object& mine() { return *h.find("TriggerMine"); }

  // Steps until done() holds, at most that many seconds; done() as it ends.
  template <class F>
  bool until(F done, float seconds) {
    // The product is cut to whole frames: 0.2 s at 30 a second gives 6 steps.
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      // Tested before stepping, so a condition that already holds costs no frame; the call after
      // the loop covers the last step.
      if (done()) return true;
      h.step();
    }
    return done();
  }

  static bool selectable(const ControlObjHandler& u) {
    const auto& list = ControlObjHandler::control_handlers;
    // Exactly one entry is required, so a unit listed twice fails this as well as one not listed.
    return std::count(list.begin(), list.end(), eng::Ref<eng::Object>(&u.object())) == 1;
  }
  // A chopping Peon has actif false too; isMine tells the two apart.
  static bool insideMine(const ControlObjHandler& u) { return !u.actif && u.isMine; }

  eng::test::Harness h{fps};
};

TEST_F(Gather, PeonsBringGoldAHundredATripOneAtATimeInTheMine) {
  StoredData::tutorial = 3;
  SoundManager::askOr = false;
  ControlObjHandler& a = peon({12, 0, -16});
  ControlObjHandler& b = peon({14, 0, -19});
  h.step(3);
  ASSERT_FALSE(a.init);
  eng::Object& trigger = mine();
  auto* gm = trigger.get<GestionMine>();
  ASSERT_NE(gm, nullptr);
  EXPECT_TRUE(gm->isEmpty);
  // Later checks use the difference from this total, so whatever the counter starts with does not
  // matter.
  const int32_t gold = GestionJeu::ressourceOR;

  a.allerSurObjet(&trigger);
  ASSERT_TRUE(until([&] { return !a.actif; }, 10)) << "the first Peon never went in";
  EXPECT_FALSE(gm->isEmpty);
  EXPECT_TRUE(a.isMine);
  EXPECT_FALSE(a.isArbre);
  EXPECT_EQ(StoredData::tutorial, 4);
  EXPECT_FALSE(selectable(a)) << "selectable inside the mine";
  EXPECT_FALSE(a.hache->activeSelf());
  EXPECT_FALSE(a.object().child("Ombre")->activeSelf());

  // The second one waits in front while the first is inside.
  b.allerSurObjet(&trigger);
  // Also stops if b goes in, so that a mine wrongly shared shows up in the checks below and not as
  // a timeout.
  ASSERT_TRUE(until([&] { return b.mode == Mode::WaitDevansMine || !b.actif; }, 10));
  EXPECT_EQ(b.mode, Mode::WaitDevansMine);
  EXPECT_TRUE(b.actif);
  EXPECT_LT(glm::distance(b.transform().position(), trigger.transform().position()), 10.0f);

  // Four seconds in, the first comes out beside the mine with a sack of gold.
  ASSERT_TRUE(until([&] { return a.actif; }, 5));
  const glm::vec3 exit = trigger.transform().position() + glm::vec3(-9, 0, -8);
  EXPECT_NEAR(a.transform().position().x, exit.x, 0.5f);
  EXPECT_NEAR(a.transform().position().z, exit.z, 0.5f);
  EXPECT_EQ(a.mode, Mode::MoveToSiege);
  // 0 goes with a load being carried; after the drop-off the value is -1, as checked further down.
  EXPECT_EQ(a.recupRessourceTime, 0.0f);
  EXPECT_TRUE(a.SacOr->activeSelf());
  EXPECT_FALSE(a.SacBois->activeSelf());
  EXPECT_TRUE(a.hache->activeSelf());
  EXPECT_TRUE(selectable(a));
  EXPECT_TRUE(a._animation->enabled());

  // The waiting one goes in at its next action tick.
  ASSERT_TRUE(until([&] { return !b.actif; }, 0.2f));
  EXPECT_FALSE(gm->isEmpty);

  ASSERT_TRUE(until([&] { return GestionJeu::ressourceOR != gold; }, 20)) << "no gold came home";
  EXPECT_EQ(GestionJeu::ressourceOR, gold + 100);
  EXPECT_TRUE(SoundManager::askOr);
  EXPECT_EQ(a.mode, Mode::MoveToRessource);
  EXPECT_EQ(a.recupRessourceTime, -1.0f);
  EXPECT_FALSE(a.SacOr->activeSelf());

  // On and on, never two inside at once.
  for (int frame = 0; frame < 60 * fps; ++frame) {
    h.step();
    ASSERT_FALSE(insideMine(a) && insideMine(b)) << "two Peons in one mine";
    // Two deliveries in one frame would still pass, since 200 is a multiple of 100; a partial
    // credit would not.
    ASSERT_EQ((GestionJeu::ressourceOR - gold) % 100, 0);
  }
  // The total counts from before the first delivery, so its 100 is included and the two Peons
  // together need at least four more trips in the minute.
  EXPECT_GE(GestionJeu::ressourceOR - gold, 500);
}

TEST_F(Gather, AVillageMatchRunsTheTripsAndCreditsNothing) {
  SoundManager::askOr = false;
  ControlObjHandler& a = peon({12, 0, -16});
  h.step(3);
  GestionJeu::isVillageStatic = true;
  const int32_t gold = GestionJeu::ressourceOR;
  a.allerSurObjet(&mine());
  // The total does not move in this mode, so the sound request is what shows that the drop-off was
  // reached.
  ASSERT_TRUE(until([&] { return SoundManager::askOr; }, 30)) << "no gold came home";
  EXPECT_EQ(GestionJeu::ressourceOR, gold);
  EXPECT_EQ(a.mode, Mode::MoveToRessource);
}

TEST_F(Gather, ATreeGivesFiveLoadsThenThePeonTakesAnotherOne) {
  ControlObjHandler& p = peon({-16, 0, -12});
  h.step(3);
  eng::Object* first = h.find("SapinPrefab1");
  ASSERT_NE(first, nullptr);
  auto* tree = first->get<TriggerArbre>();
  // The raw pointer dangles once the tree is destroyed; this reference turns empty instead and can
  // still be tested.
  eng::Ref<eng::Object> firstRef(first);
  const int32_t wood = GestionJeu::ressourceBOIS;

  p.allerSurObjet(first);
  ASSERT_TRUE(until([&] { return !p.actif; }, 10)) << "the Peon never chopped";
  EXPECT_TRUE(p.isArbre);
  // A full tree holds 5, and the load is taken as the chop begins: 5 - 1 = 4 while the Peon is
  // still at work.
  EXPECT_EQ(tree->vieAbre, 4);
  EXPECT_TRUE(tree->enabled());
  EXPECT_TRUE(selectable(p)) << "a chopping Peon stays selectable";
  h.step(static_cast<int>(1.2f * fps));
  EXPECT_NEAR(first->transform().position().y, -1.0f, 1e-4f) << "a chop sinks the tree by 1";

  // Wood comes 50 a load; the bundle shows while it is carried.
  int32_t trips = 0;
  // One flag can only fall and the other only rise, so a single wrong frame is remembered until
  // the checks after the loop.
  bool bundleShown = true, sackShown = false;
  // Ends at 250 wood, five loads of 50, or after 200 seconds if the Peon gets stuck.
  for (int frame = 0; frame < 200 * fps && GestionJeu::ressourceBOIS - wood < 250; ++frame) {
    const int32_t before = GestionJeu::ressourceBOIS;
    h.step();
    if (GestionJeu::ressourceBOIS != before) {
      ++trips;
      EXPECT_EQ(GestionJeu::ressourceBOIS - before, 50);
      EXPECT_FALSE(p.SacBois->activeSelf()) << "the bundle stays after the drop-off";
    }
    // Active with the time at 0 means walking home loaded, the stretch in which the bundle has to
    // show.
    if (p.actif && p.recupRessourceTime == 0) {
      bundleShown = bundleShown && p.SacBois->activeSelf();
      sackShown = sackShown || p.SacOr->activeSelf();
    }
  }
  EXPECT_EQ(trips, 5);
  EXPECT_EQ(GestionJeu::ressourceBOIS - wood, 250);
  EXPECT_TRUE(bundleShown);
  EXPECT_FALSE(sackShown);
  EXPECT_FALSE(firstRef) << "the tree still stands after five loads";
  EXPECT_EQ(std::count(GestionJeu::listArbres.begin(), GestionJeu::listArbres.end(), firstRef), 0);

  // The next tree, and it is chopped.
  ASSERT_TRUE(until([&] { return !p.actif; }, 60)) << "the Peon found no other tree";
  ASSERT_TRUE(p.ObjRessource);
  EXPECT_NE(p.ObjRessource.get()->name(), "SapinPrefab1");
  // Chopping the new tree has begun but nothing is delivered yet, so the total is still that of
  // the first five loads.
  EXPECT_EQ(GestionJeu::ressourceBOIS - wood, 250);
}

// The search walks the list, each tree closer than the best so far winning a
// coin toss: the near tree after the far one is taken half the time, the far
// one a quarter, none the last quarter.
TEST_F(Gather, TheTreeSearchFavoursTheNearTreeByCoinTosses) {
  ControlObjHandler& p = peon({-16, 0, -12});
  h.step(2);
  eng::Object* near = h.find("SapinPrefab2");
  eng::Object* far = h.find("SapinPrefab3");
  // With the far tree first, the near one must be able to replace a choice already made. The first
  // tree is left out, so only these two can be picked.
  GestionJeu::listArbres = {far, near};
  p.ObjRessourcePosition = h.find("SapinPrefab1")->transform().position();
  int nearCount = 0, farCount = 0, none = 0;
  constexpr int draws = 800;
  for (int i = 0; i < draws; ++i) {
    // Without this, a draw that picks nothing would leave the previous tree in place and be
    // counted for it.
    p.ObjRessource.reset();
    p.rechercherArbre();
    if (p.ObjRessource.get() == near)
      ++nearCount;
    else if (p.ObjRessource.get() == far)
      ++farCount;
    else
      ++none;
  }
  // The margin is 80 of 800 draws: 320 to 480 for the near tree, 120 to 280 for the far one. The
  // bands do not overlap, and 80 is over five standard deviations (about 14 and 12).
  EXPECT_NEAR(nearCount, draws / 2, draws / 10);
  EXPECT_NEAR(farCount, draws / 4, draws / 10);
  EXPECT_NEAR(none, draws / 4, draws / 10);
}

TEST_F(Gather, APeonAlreadyStandingAtTheTreeItIsSentToChopsIt) {
  eng::Object* tree = h.find("SapinPrefab3");
  ControlObjHandler& p = peon(tree->transform().position() + glm::vec3(0.5f, 0, 0));
  // Contact with the tree starts here, so the order that follows cannot count on a new entry into
  // the trigger to start the chop.
  h.step(10);  // in the trigger before the order
  ASSERT_TRUE(p.actif);
  p.allerSurObjet(tree);
  EXPECT_TRUE(until([&] { return !p.actif; }, 1)) << "it stands at the tree and never chops";
  EXPECT_EQ(tree->get<TriggerArbre>()->vieAbre, 4);
}

TEST_F(Gather, TheLastChopOfATreeGoesToOnePeonTheOtherMovesOn) {
  eng::Object* first = h.find("SapinPrefab1");
  auto* tree = first->get<TriggerArbre>();
  // Leaves a single load, so two Peons sent to the tree compete for it.
  tree->vieAbre = tree->oldVieAbre = 1;
  ControlObjHandler& a = peon({-18, 0, -12});
  ControlObjHandler& b = peon({-18, 0, -13.5f});
  h.step(3);
  a.allerSurObjet(first);
  b.allerSurObjet(first);
  eng::Ref<eng::Object> firstRef(first);
  int lowest = 1;
  // The reference is tested before each read of vieAbre, because the component goes with its tree.
  for (int frame = 0; frame < 30 * fps && firstRef; ++frame) {
    lowest = std::min(lowest, tree->vieAbre);
    h.step();
  }
  EXPECT_FALSE(firstRef);
  // Starting from 1, a value of -1 would mean that both Peons had taken the same load.
  EXPECT_EQ(lowest, 0) << "chopped below nothing";
  // The tree goes while its chopper is still inactive, so exactly one of the two has actif false
  // at this moment.
  EXPECT_EQ(int(!a.actif) + int(!b.actif), 1) << "one Peon chops the last load";
  ControlObjHandler& idle = a.actif ? a : b;
  EXPECT_TRUE(idle.isArbre);
  // Its tree gone, the one left over looks for another and chops it.
  EXPECT_TRUE(until([&] { return !idle.actif; }, 30)) << "it stands where the tree was";
}

TEST_F(Gather, APeonGoneInsideTheMineLeavesItFree) {
  ControlObjHandler& a = peon({12, 0, -16});
  ControlObjHandler& b = peon({14, 0, -19});
  h.step(3);
  eng::Object& trigger = mine();
  a.allerSurObjet(&trigger);
  ASSERT_TRUE(until([&] { return !a.actif; }, 10));
  // Destroyed while inside, this Peon will not walk out, so the mine has to come free without the
  // usual exit.
  h.world().destroy(a.object());
  h.step();
  EXPECT_TRUE(trigger.get<GestionMine>()->isEmpty);
  b.allerSurObjet(&trigger);
  EXPECT_TRUE(until([&] { return !b.actif; }, 10)) << "the mine stays taken by a Peon gone";
}

TEST_F(Gather, APeonNotSelectableStaysSoAfterTheMine) {
  ControlObjHandler& a = peon({12, 0, -16});
  // Switched off before the first frames, so the Peon is not listed at its start; the check after
  // them confirms it.
  a.activerSaisie = false;
  h.step(3);
  ASSERT_FALSE(selectable(a));
  a.allerSurObjet(&mine());
  ASSERT_TRUE(until([&] { return !a.actif; }, 10));
  ASSERT_TRUE(until([&] { return a.actif; }, 5));
  EXPECT_FALSE(selectable(a));
  // Stricter than selectable(), which is also false for a unit listed twice: here no entry may
  // exist.
  EXPECT_EQ(
      std::count(ControlObjHandler::control_handlers.begin(),
                 ControlObjHandler::control_handlers.end(), eng::Ref<eng::Object>(&a.object())),
      0);
}

TEST_F(Gather, AnotherKindSentToAMineNeverTakesIt) {
  eng::Object& o = h.world().instantiate(eng::Template::load("PrefabsPerso/Warrior"));
  o.transform().setPosition({12, 0, -16});
  auto& warrior = *o.get<ControlObjHandler>();
  warrior.sorted = false;
  h.step(3);
  eng::Object& trigger = mine();
  warrior.allerSurObjet(&trigger);
  h.step(8 * fps);
  EXPECT_TRUE(warrior.actif);
  EXPECT_TRUE(trigger.get<GestionMine>()->isEmpty);
  // The Warrior is still around when this Peon is sent, so the mine must be usable in practice and
  // not just report itself empty.
  ControlObjHandler& p = peon({14, 0, -19});
  h.step(3);
  p.allerSurObjet(&trigger);
  EXPECT_TRUE(until([&] { return !p.actif; }, 10)) << "the mine stays taken";
}

TEST_F(Gather, APeonThatReachesATreeCarryingALoadDoesNotChop) {
  ControlObjHandler& p = peon({-50, 0, 26});
  h.step(3);
  // Together with the time at 0 this fakes a gold load, without a trip to the mine.
  p.isMine = true;
  p.recupRessourceTime = 0;
  eng::Object* tree = h.find("SapinPrefab3");
  p.allerSurObjet(tree);
  h.step(8 * fps);
  EXPECT_TRUE(p.actif);
  // Shows that the Peon did arrive; otherwise an untouched tree would prove nothing.
  EXPECT_LT(glm::distance(p.transform().position(), tree->transform().position()), 2.0f);
  EXPECT_EQ(tree->get<TriggerArbre>()->vieAbre, 5);
}

TEST_F(Gather, APeonSentIntoTheMineWithWoodComesOutWithGoldOnly) {
  ControlObjHandler& p = peon({12, 0, -16});
  h.step(3);
  // The flag, the time and the visible bundle are set together to match a Peon carrying wood, so
  // the exit from the mine has a bundle to hide.
  p.isArbre = true;
  p.recupRessourceTime = 0;
  p.SacBois->setActive(true);
  p.allerSurObjet(&mine());
  ASSERT_TRUE(until([&] { return !p.actif; }, 10));
  ASSERT_TRUE(until([&] { return p.actif; }, 5));
  EXPECT_TRUE(p.SacOr->activeSelf());
  EXPECT_FALSE(p.SacBois->activeSelf()) << "it carries both";
}

TEST_F(Gather, APeonWhoseTreeFallsBeforeItArrivesTakesAnother) {
  eng::Object* first = h.find("SapinPrefab1");
  auto* tree = first->get<TriggerArbre>();
  tree->vieAbre = tree->oldVieAbre = 1;
  ControlObjHandler& a = peon({-24, 0, -12});
  ControlObjHandler& b = peon({10, 0, -20});  // a gold Peon, a long way off
  h.step(3);
  // Starts b as a gold gatherer, so that isArbre at the end can only come from its switch to wood.
  b.isMine = true;
  a.allerSurObjet(first);
  b.allerSurObjet(first);
  eng::Ref<eng::Object> firstRef(first);
  ASSERT_TRUE(until([&] { return !firstRef; }, 10));
  // b must still be on its way when the tree falls, or the case under test has not happened.
  ASSERT_TRUE(b.actif);
  EXPECT_TRUE(until([&] { return !b.actif; }, 40)) << "it stands where the tree was";
  EXPECT_TRUE(b.isArbre);
}

}  // namespace
