// The proximity worker under load: 2000 units a side ask for targets every
// frame while units die, the match is reset and the manager is replaced, a
// hundred times. The thread sanitizer checks every shared access, the leak
// checker what is left behind, and the thread count that every worker was
// joined. The world runs in real time, so the worker runs beside the main
// thread, with no pause between turns for the most contention.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/WorkerPacer.h"
#include "engine/core/World.h"
#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace {

constexpr int32_t kPerSide = 2000;
constexpr int kCycles = 100;

// Threads of this process, the main one included.
size_t threadCount() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++n;
  return n;
}

glm::vec3 placeOf(int32_t unit, int frame) {
  return {static_cast<float>(unit % 50) * 2.0f + static_cast<float>(frame) * 0.1f, 0,
          static_cast<float>(unit / 50) * 2.0f};
}

// Team 1 holds identifiers 0 to 1999, team 2 2000 to 3999.
void registerBothSides() {
  for (int32_t i = 0; i < kPerSide; ++i) {
    GestionJeu::addToTeam(1, i, placeOf(i, 0));
    GestionJeu::addToTeam(2, kPerSide + i, placeOf(i, 0) + glm::vec3(0, 0, 120));
  }
}

// Answers that name an opponent, and those that name one of the asker's own team.
struct Tally {
  int named = 0;
  int wrongSide = 0;
  void count(const Reponse& r) {
    if (r.numeroAdversaire < 0) return;
    ++named;
    const bool askerOnTeamOne = r.ID < kPerSide;
    if (askerOnTeamOne != (r.numeroAdversaire >= kPerSide)) ++wrongSide;
  }
};

// One frame's asking: every unit asks, ten a side die, some move.
void askersFrame(int frame, Tally& tally) {
  for (int32_t i = 0; i < kPerSide; i += 2) {  // 1000 askers a side
    tally.count(GestionJeu::rechercheProximite(placeOf(i, frame), 1, i));
    tally.count(GestionJeu::rechercheProximite(placeOf(i, frame), 2, kPerSide + i));
  }
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t dead = (frame * 10 + k) * 37 % kPerSide;
    GestionJeu::deleteFromTeam(1, dead, {});
    GestionJeu::deleteFromTeam(2, kPerSide + dead, {});
  }
  for (int32_t i = frame % 40; i < kPerSide; i += 40)
    GestionJeu::refreshTeam(2, kPerSide + i, placeOf(i, frame) + glm::vec3(0, 0, 119));
}

TEST(ProximityWorkerThreads, NoRaceNoLeakNoThreadLeftThroughResetsAndNewManagers) {
  eng::test::Harness h;
  h.world().time().setRunsInRealTime(true);
  auto workers = [&h] { return eng::WorkerPacer::of(h.world()).workerCount(); };
  size_t threadsWithOneWorker = 0;  // the thread sanitizer starts one of its own with the first
  // A new match: the units ask at once, then register, so the worker finds
  // requests waiting as soon as it looks again.
  auto restartAndAsk = [](int frame, Tally& tally) {
    GestionJeu::ResetPartie();
    GestionJeu::threadTiming = 0;
    askersFrame(frame, tally);
    registerBothSides();
  };

  Tally tally;
  auto step = [&] {
    h.step();
    for (const Reponse& r : GestionJeu::listReponse.snapshot()) tally.count(r);
  };
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    // A new manager: by a new scene, or by a new object in place of the old one.
    if (cycle % 2 == 0) {
      h.load("MatchManager");
    } else {
      h.world().destroy(*h.find("GestionJeu"));
      h.step();
      ASSERT_EQ(workers(), 0u) << "cycle " << cycle;
      h.world().create("GestionJeu").add<GestionJeu>();
    }
    ASSERT_EQ(workers(), 0u) << "cycle " << cycle << ": the old worker still runs";
    // Requests are waiting when it starts: without its first-turn emptying
    // (which has its own test) it is busy from its first turn.
    h.component<GestionJeu>("GestionJeu")->init = false;
    restartAndAsk(2 * cycle, tally);  // as the level loader resets before a level
    step();
    ASSERT_EQ(workers(), 1u);
    if (cycle == 0) threadsWithOneWorker = threadCount();
    ASSERT_EQ(threadCount(), threadsWithOneWorker) << "cycle " << cycle << ": a thread too many";
    restartAndAsk(2 * cycle + 1, tally);  // the match restarts under the busy worker
    step();
  }
  h.world().destroy(*h.find("GestionJeu"));
  h.step();

  EXPECT_EQ(workers(), 0u);
  EXPECT_EQ(threadCount(), threadsWithOneWorker - 1) << "a worker thread was left running";
  EXPECT_GT(tally.named, 0) << "the worker never answered";
  EXPECT_EQ(tally.wrongSide, 0) << "an answer named a unit of the asker's own team";
}

}  // namespace
