// Cost of one proximity worker turn: the front request served against 2000
// candidates of the opposite team, as in a large battle. Target: under 20 us.
// Run: make bench, or cmake --preset bench, then build/bench/bench/bench_worker.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/match/GestionJeu.h"

namespace {

// Candidates on a 50-wide grid, two units apart, in random order of distance.
void fillTeam(int32_t numEquipe, int32_t firstId, int count, float z) {
  eng::Random place(7);
  for (int32_t i = 0; i < count; ++i)
    GestionJeu::addToTeam(numEquipe, firstId + i,
                          {static_cast<float>(place.range_inclusive(0, 999)) * 0.5f, 0,
                           z + static_cast<float>(place.range_inclusive(0, 999)) * 0.5f});
}

// One turn an iteration; the asker posts again before each, so the queue holds
// one request, as for a unit that asks every tick. `range(0)` candidates.
void Turn(benchmark::State& state) {
  const int candidates = static_cast<int>(state.range(0));
  eng::World world;
  GestionJeu& manager = world.create("GestionJeu").add<GestionJeu>();
  GestionJeu::ResetPartie();
  manager.init = false;
  fillTeam(2, 10000, candidates, 100);
  eng::Random random(1);
  int64_t named = 0;
  for (auto _ : state) {
    GestionJeu::rechercheProximite({250, 0, 0}, 1, 1);
    benchmark::DoNotOptimize(manager.serviceTurn(random));
    named += GestionJeu::numeroObj >= 0;
  }
  state.counters["named"] =
      benchmark::Counter(static_cast<double>(named) / static_cast<double>(state.iterations()));
  GestionJeu::ResetPartie();
}
BENCHMARK(Turn)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same turn with 2000 requests waiting and 2000 answers kept: the queue's
// front removal and the answer lookup come on top of the scan.
void TurnInAFullQueue(benchmark::State& state) {
  const int candidates = static_cast<int>(state.range(0));
  eng::World world;
  GestionJeu& manager = world.create("GestionJeu").add<GestionJeu>();
  GestionJeu::ResetPartie();
  manager.init = false;
  fillTeam(2, 10000, candidates, 100);
  eng::Random random(1);
  for (int32_t id = 0; id < 2000; ++id) GestionJeu::rechercheProximite({250, 0, 0}, 1, id);
  for (int32_t id = 0; id < 2000; ++id) manager.serviceTurn(random);  // every one answered once
  for (int32_t id = 0; id < 2000; ++id) GestionJeu::rechercheProximite({250, 0, 0}, 1, id);
  int32_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager.serviceTurn(random));
    GestionJeu::rechercheProximite({250, 0, 0}, 1, next);  // the served one asks again
    next = (next + 1) % 2000;
  }
  GestionJeu::ResetPartie();
}
BENCHMARK(TurnInAFullQueue)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
