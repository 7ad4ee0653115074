// The proximity worker: which opponent a turn names, how requests queue, how
// a failed turn is told, and the worker's life with its manager. Turns are
// stepped by hand through serviceTurn, or run by the thread on the
// simulated clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/WorkerPacer.h"
#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace {

using Turn = GestionJeu::Turn;

// Draws that always accept a nearer candidate.
int32_t alwaysAccept() {
  return 0;
}

// The stored answer for an identifier, or nothing.
std::vector<Reponse> answersFor(int32_t id) {
  std::vector<Reponse> out;
  for (const Reponse& r : GestionJeu::listReponse.snapshot())
    if (r.ID == id) out.push_back(r);
  return out;
}

// A manager that never ran a frame: its worker is stepped by hand.
class ProximityWorker : public ::testing::Test {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    manager_.init = false;  // the first-turn emptying has its own test
  }

  // One request served by hand, with these draws; its answer.
  Reponse serve(glm::vec3 from, int32_t team, int32_t id,
                const std::function<int32_t()>& draw = alwaysAccept) {
    GestionJeu::rechercheProximite(from, team, id);
    EXPECT_EQ(manager_.serviceTurn(draw), Turn::Served);
    const std::vector<Reponse> found = answersFor(id);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? Reponse{} : found.front();
  }

  eng::test::Harness h_;
  GestionJeu& manager_ = h_.world().create("GestionJeu").add<GestionJeu>();
};

TEST_F(ProximityWorker, FirstCallGetsTheDefaultAnswerThenTheServedOne) {
  GestionJeu::addToTeam(2, 50, {3, 0, 4});

  const Reponse first = GestionJeu::rechercheProximite({0, 0, 0}, 1, 7);
  EXPECT_EQ(first.ID, -1);
  EXPECT_EQ(first.numeroAdversaire, -1);
  EXPECT_EQ(first.position, glm::vec3(0));

  manager_.serviceTurn(alwaysAccept);
  const Reponse second = GestionJeu::rechercheProximite({0, 0, 0}, 1, 7);
  EXPECT_EQ(second.ID, 7);
  EXPECT_EQ(second.numeroAdversaire, 50);
  EXPECT_EQ(second.position, glm::vec3(3, 0, 4));
  EXPECT_EQ(GestionJeu::numeroObj, 50);
  EXPECT_FLOAT_EQ(GestionJeu::threadDistance, 5.0f);
}

TEST_F(ProximityWorker, NoActiveOpponentNamesNoneAtTheOrigin) {
  // An empty team, then one whose only entry takes no part in the search.
  EXPECT_EQ(serve({1, 0, 1}, 1, 7).numeroAdversaire, -1);
  GestionJeu::Equipe2New.lock()->push_back(Equipe{50, {3, 0, 4}, false});
  const Reponse answer = serve({1, 0, 1}, 1, 7);
  EXPECT_EQ(answer.numeroAdversaire, -1);
  EXPECT_EQ(answer.position, glm::vec3(0));
  EXPECT_THAT(GestionJeu::listReponse.snapshot(), ::testing::SizeIs(1));  // refreshed in place
}

TEST_F(ProximityWorker, TeamOneIsAnsweredFromTeamTwoAndAnyOtherFromTeamOne) {
  GestionJeu::addToTeam(1, 10, {5, 0, 0});
  GestionJeu::addToTeam(2, 20, {6, 0, 0});
  struct Case {
    int32_t team;
    int32_t opponent;
  };
  for (const Case c : {Case{1, 20}, Case{2, 10}, Case{0, 10}, Case{3, 10}, Case{-1, 10}}) {
    SCOPED_TRACE(c.team);
    EXPECT_EQ(serve({0, 0, 0}, c.team, 100 + c.team).numeroAdversaire, c.opponent);
  }
}

TEST_F(ProximityWorker, AtAnEqualDistanceTheEarlierCandidateStays) {
  GestionJeu::addToTeam(2, 21, {0, 0, 5});
  GestionJeu::addToTeam(2, 22, {5, 0, 0});  // as far, in another direction
  GestionJeu::addToTeam(2, 23, {0, 3, 4});  // as far again, in three dimensions
  int draws = 0;
  const Reponse answer = serve({0, 0, 0}, 1, 7, [&draws] {
    ++draws;
    return 0;
  });
  EXPECT_EQ(answer.numeroAdversaire, 21);
  EXPECT_EQ(draws, 1);  // only a strictly nearer candidate is drawn for
}

TEST_F(ProximityWorker, DistanceIsMeasuredInThreeDimensions) {
  GestionJeu::addToTeam(2, 21, {0, 10, 2});  // near on the ground, far above
  GestionJeu::addToTeam(2, 22, {0, 0, 4});
  EXPECT_EQ(serve({0, 0, 0}, 1, 7).numeroAdversaire, 22);
}

// Finds a seed whose stream starts with a draw on each side of the acceptance
// line as asked, so the test does not hang on the generator's numbers.
uint64_t seedWhoseDrawsAre(bool firstAccepted, bool secondAccepted) {
  for (uint64_t seed = 1;; ++seed) {
    eng::Random probe(seed);
    const bool a = probe.range_inclusive(0, 99) < 80;
    const bool b = probe.range_inclusive(0, 99) < 80;
    if (a == firstAccepted && b == secondAccepted) return seed;
  }
}

TEST_F(ProximityWorker, AFartherCandidateIsKeptWhenTheNearerLostItsDraw) {
  GestionJeu::addToTeam(2, 21, {0, 0, 2});   // nearest, listed first
  GestionJeu::addToTeam(2, 22, {0, 0, 30});  // farther
  struct Case {
    bool nearAccepted, farAccepted;
    int32_t opponent;
  };
  for (const Case c : {Case{false, true, 22}, Case{true, true, 21}, Case{false, false, -1}}) {
    SCOPED_TRACE(::testing::Message() << c.nearAccepted << c.farAccepted);
    eng::Random stream(seedWhoseDrawsAre(c.nearAccepted, c.farAccepted));
    GestionJeu::rechercheProximite({0, 0, 0}, 1, 7);
    ASSERT_EQ(manager_.serviceTurn(stream), Turn::Served);
    EXPECT_EQ(answersFor(7).at(0).numeroAdversaire, c.opponent);
  }
}

TEST_F(ProximityWorker, AskingAgainRefreshesTheOneRequestInItsPlace) {
  GestionJeu::addToTeam(1, 10, {1, 0, 0});
  GestionJeu::addToTeam(2, 20, {2, 0, 0});
  GestionJeu::rechercheProximite({9, 0, 9}, 1, 7);
  GestionJeu::rechercheProximite({0, 0, 0}, 1, 8);
  GestionJeu::rechercheProximite({4, 0, 4}, 2, 7);  // moved, and now asks for team 2

  const std::vector<Demande> queue = GestionJeu::listDemande.snapshot();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].ID, 7);
  EXPECT_EQ(queue[0].numEquipe, 2);
  EXPECT_EQ(queue[0].position, glm::vec3(4, 0, 4));
  EXPECT_EQ(queue[1].ID, 8);

  // The oldest is served first, with its newer team: answered from team 1.
  manager_.serviceTurn(alwaysAccept);
  EXPECT_EQ(answersFor(7).at(0).numeroAdversaire, 10);
  EXPECT_TRUE(answersFor(8).empty());
  EXPECT_EQ(GestionJeu::listDemande.snapshot().at(0).ID, 8);
}

// A reset between the scan and the answer (here from inside the scan's draw)
// must not hand the scanned answer to whichever request is first by then.
TEST_F(ProximityWorker, AnAnswerGoesOnlyToTheRequestItWasSearchedFor) {
  GestionJeu::addToTeam(2, 20, {2, 0, 0});
  GestionJeu::rechercheProximite({0, 0, 0}, 1, 7);  // team 1: answered from team 2
  bool reset = false;
  const Turn turn = manager_.serviceTurn([&reset] {
    if (!reset) {
      reset = true;
      GestionJeu::listDemande.clear();
      GestionJeu::listReponse.clear();
      GestionJeu::rechercheProximite({0, 0, 0}, 2, 8);  // a team 2 unit of the new match
    }
    return 0;
  });
  EXPECT_EQ(turn, Turn::Served);
  EXPECT_TRUE(answersFor(8).empty()) << "answered with one of its own team";
  ASSERT_EQ(GestionJeu::listDemande.size(), 1u) << "the new request was dropped unserved";
  EXPECT_EQ(GestionJeu::listDemande.snapshot()[0].ID, 8);
}

TEST_F(ProximityWorker, AnEmptyQueueIsAnIdleTurn) {
  EXPECT_EQ(manager_.serviceTurn(alwaysAccept), Turn::Idle);
  EXPECT_EQ(GestionJeu::nbBoucleThread, 1.0);
  EXPECT_EQ(GestionJeu::nbThreadTraite, 0.0);
}

TEST_F(ProximityWorker, TheFirstTurnEmptiesRequestsAndAnswers) {
  manager_.init = true;  // as on a new manager
  GestionJeu::rechercheProximite({0, 0, 0}, 1, 7);
  GestionJeu::listReponse.lock()->push_back(Reponse{8, 3, {1, 1, 1}});

  EXPECT_EQ(manager_.serviceTurn(alwaysAccept), Turn::Idle);
  EXPECT_FALSE(manager_.init);
  EXPECT_EQ(GestionJeu::listDemande.size(), 0u);
  EXPECT_EQ(GestionJeu::listReponse.size(), 0u);
  EXPECT_TRUE(h_.world().create("Another").add<GestionJeu>().init) << "set on a new manager";
}

TEST_F(ProximityWorker, AFailedTurnTellsItsStepAndKeepsTheRequestFirst) {
  GestionJeu::addToTeam(2, 20, {2, 0, 0});
  GestionJeu::rechercheProximite({0, 0, 0}, 1, 7);
  GestionJeu::rechercheProximite({0, 0, 0}, 1, 8);
  EXPECT_EQ(manager_.message.load(), "");

  EXPECT_EQ(manager_.serviceTurn([]() -> int32_t { throw std::runtime_error("draw failed"); }),
            Turn::Failed);
  EXPECT_EQ(manager_.message.load(), "1#5#draw failed#");
  ASSERT_EQ(GestionJeu::listDemande.size(), 2u);
  EXPECT_EQ(GestionJeu::listDemande.snapshot()[0].ID, 7);

  // The next turn serves it; the text stays that of the last failure.
  EXPECT_EQ(manager_.serviceTurn(alwaysAccept), Turn::Served);
  EXPECT_EQ(answersFor(7).at(0).numeroAdversaire, 20);
  EXPECT_EQ(manager_.message.load(), "1#5#draw failed#");
}

TEST(ProximityWorkerFailure, TextIsServedCountStepAndMessage) {
  EXPECT_EQ(GestionJeu::failureText(0, 1, ""), "0#1##");
  EXPECT_EQ(GestionJeu::failureText(12345678, 6, "vector::_M_realloc_insert"),
            "12345678#6#vector::_M_realloc_insert#");
}

// --- The worker on its thread, on the simulated clock ---------------------

class ProximityWorkerThread : public ::testing::Test {
 protected:
  void SetUp() override { GestionJeu::ResetPartie(); }

  GestionJeu& startManager(bool ownVillage = false) {
    GestionJeu& m = h_.world().create("GestionJeu").add<GestionJeu>();
    m.isVillage = ownVillage;
    h_.step();  // starts it; the first turn runs at the frame's end
    return m;
  }
  size_t workers() { return eng::WorkerPacer::of(h_.world()).workerCount(); }

  eng::test::Harness h_;
};

TEST_F(ProximityWorkerThread, AnswersArriveFramesAfterTheRequest) {
  GestionJeu& manager = startManager();
  EXPECT_TRUE(manager.threadActif);
  EXPECT_EQ(workers(), 1u);
  GestionJeu::addToTeam(2, 20, {2, 0, 0});

  int frames = 0;
  while (GestionJeu::rechercheProximite({0, 0, 0}, 1, 7).numeroAdversaire != 20 && frames < 60) {
    h_.step();
    ++frames;
  }
  // The first turn idled: the next look at the queue is 50 ms (three frames)
  // later. The only candidate may lose its 80-in-100 draw at a turn; it is
  // then found when the request comes again, one idle pause later.
  EXPECT_GE(frames, 3);
  EXPECT_LT(frames, 60);
}

TEST_F(ProximityWorkerThread, OwnVillageStartsNoWorker) {
  GestionJeu& manager = startManager(/*ownVillage=*/true);
  EXPECT_TRUE(manager.threadActif);
  EXPECT_TRUE(GestionJeu::isVillageStatic);
  EXPECT_EQ(workers(), 0u);
  GestionJeu::addToTeam(2, 20, {2, 0, 0});
  GestionJeu::rechercheProximite({0, 0, 0}, 1, 7);
  h_.step(10);
  EXPECT_EQ(GestionJeu::rechercheProximite({0, 0, 0}, 1, 7).numeroAdversaire, -1);
}

TEST_F(ProximityWorkerThread, EndsWithTheMatchTheManagerOrTheScene) {
  // Each way leaves no worker and a cleared flag where the manager remains.
  GestionJeu& stopped = startManager();
  stopped.stopWorker();
  EXPECT_FALSE(stopped.threadActif);
  EXPECT_EQ(workers(), 0u);

  GestionJeu& destroyed = startManager();
  EXPECT_EQ(workers(), 1u);
  h_.world().destroy(destroyed.object());
  h_.step();
  EXPECT_EQ(workers(), 0u);

  startManager();
  h_.load("MatchManager");
  EXPECT_EQ(workers(), 0u);
}

TEST(ProximityWorkerPace, ThreadTimingOfZeroOrBelowServesBackToBack) {
  for (const int32_t timing : {3, 0, -2}) {
    SCOPED_TRACE(timing);
    eng::test::Harness h;
    GestionJeu::ResetPartie();
    GestionJeu::threadTiming = timing;
    h.world().create("GestionJeu").add<GestionJeu>();
    h.step();  // the first turn idles
    for (int32_t id = 0; id < 50; ++id) GestionJeu::rechercheProximite({0, 0, 0}, 1, id);
    size_t left = 50;
    while (left == 50) {  // until the worker looks again
      h.step();
      left = GestionJeu::listDemande.size();
    }
    std::vector<size_t> served = {50 - left};
    for (int frame = 0; frame < 3; ++frame) {
      h.step();
      served.push_back(left - GestionJeu::listDemande.size());
      left = GestionJeu::listDemande.size();
    }
    if (timing > 0) {  // 3 ms turns in 16.7 ms frames: 5 or 6 a frame
      EXPECT_THAT(served, ::testing::Each(::testing::AllOf(::testing::Ge(1u), ::testing::Le(6u))));
    } else {
      EXPECT_THAT(served, ::testing::ElementsAre(50u, 0u, 0u, 0u));
    }
  }
}

TEST(ProximityWorkerPace, ASeededMatchDrawsTheSameAnswers) {
  // Many candidates at nearly the same distance: the draws decide.
  auto run = [](uint64_t seed) {
    eng::Random::setRunSeed(seed);
    eng::test::Harness h;
    GestionJeu::ResetPartie();
    h.world().create("GestionJeu").add<GestionJeu>();
    h.step();  // the start empties the team lists
    for (int32_t i = 0; i < 200; ++i)
      GestionJeu::addToTeam(2, 1000 + i, {100.0f - 0.01f * static_cast<float>(i), 0, 0});
    std::vector<int32_t> answers;
    for (int frame = 0; frame < 30; ++frame) {
      for (int32_t id = 0; id < 20; ++id)
        answers.push_back(GestionJeu::rechercheProximite({0, 0, 0}, 1, id).numeroAdversaire);
      h.step();
    }
    return answers;
  };
  const std::vector<int32_t> first = run(5);
  EXPECT_EQ(run(5), first);
  EXPECT_NE(run(6), first);
}

}  // namespace
