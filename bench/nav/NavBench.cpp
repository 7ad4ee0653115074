// Cost of the navigation phase with many agents walking at once, and of the
// whole-map planning behind an order. Run: cmake --preset bench, then
// build/bench/bench/bench_nav.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <memory>

#include "engine/core/MeshFilter.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/nav/Navigation.h"

namespace {

constexpr float kMap = 1000.0f;  // side of the square map, world units

float hills(float x, float z) {
  return 4.0f * std::sin(x * 0.05f) * std::cos(z * 0.04f);
}

eng::MeshPtr ground(bool hilly) {
  auto mesh = std::make_shared<eng::Mesh>();
  const int n = hilly ? 100 : 4;  // quads a side
  const float cell = kMap / n;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float x = -kMap / 2 + i * cell, z = -kMap / 2 + j * cell;
      mesh->positions.push_back({x, hilly ? hills(x, z) : 0.0f, z});
    }
  auto at = [n](int i, int j) { return static_cast<uint32_t>(j * (n + 1) + i); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j),
                                                 at(i, j + 1), at(i + 1, j + 1)});
  return mesh;
}

// A world with a built map; kept between runs of a benchmark, since the build
// itself is not what is measured here.
struct Map {
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
  explicit Map(bool hilly) {
    eng::Object& g = world->create("Ground");
    g.add<eng::MeshFilter>().mesh = ground(hilly);
    g.add<eng::NavMeshWalkable>();
    eng::Navigation::of(*world).rebuild();
  }
};

glm::vec3 somewhere(eng::Random& r, float half) {
  return {r.range(-half, half), 0.0f, r.range(-half, half)};
}

// args: agents, hilly. The agents start in a 300-unit square and head for
// points across the whole map, so they meet, jostle and turn.
void BM_NavigationUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Map map(state.range(1) != 0);
  eng::Random r(7);
  std::vector<eng::NavMeshAgent*> agents;
  for (int i = 0; i < count; ++i) {
    eng::Object& o = map.world->create("Unit");
    o.transform().setPosition(somewhere(r, 150.0f));
    agents.push_back(&o.add<eng::NavMeshAgent>());
  }
  for (auto* a : agents) a->setDestination(somewhere(r, kMap * 0.45f));
  int frame = 0;
  for (auto _ : state) {
    map.world->step(1.0f / 60.0f);
    if (++frame % 600 == 0) {  // keep everyone walking
      state.PauseTiming();
      for (auto* a : agents)
        if (!a->hasPath()) a->setDestination(somewhere(r, kMap * 0.45f));
      state.ResumeTiming();
    }
  }
  state.counters["agents"] = count;
  // The process's peak, so it speaks for this benchmark when run alone
  // (--benchmark_filter=BM_NavigationUpdate/agents:2000/hilly:0).
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_NavigationUpdate)
    ->ArgsProduct({{500, 2000}, {0, 1}})
    ->ArgNames({"agents", "hilly"})
    ->Unit(benchmark::kMillisecond);

// One order across the map: the whole-path plan and string pulling.
void BM_OrderAcrossTheMap(benchmark::State& state) {
  Map map(state.range(0) != 0);
  eng::Object& o = map.world->create("Unit");
  o.transform().setPosition({-450, 0, -450});
  eng::NavMeshAgent& a = o.add<eng::NavMeshAgent>();
  for (auto _ : state) benchmark::DoNotOptimize(a.setDestination({450, 0, 450}));
}
BENCHMARK(BM_OrderAcrossTheMap)->Arg(0)->Arg(1)->ArgName("hilly")->Unit(benchmark::kMicrosecond);

// Short orders on a map with many buildings standing: an order should not
// cost more for every obstacle on the map. arg: obstacles.
void BM_OrderAmongObstacles(benchmark::State& state) {
  Map map(false);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {  // a grid of huts, 30 units apart
    eng::Object& o = map.world->create("Hut");
    o.transform().setPosition({-450.0f + (i % 32) * 30.0f, 0, -450.0f + (i / 32) * 30.0f});
    o.add<eng::NavMeshObstacle>().size = {6, 4, 6};
  }
  eng::Object& o = map.world->create("Unit");
  o.transform().setPosition({15, 0, 15});
  eng::NavMeshAgent& a = o.add<eng::NavMeshAgent>();
  map.world->step(1.0f / 60.0f);  // the obstacles are cut
  bool back = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a.setDestination(back ? glm::vec3(15, 0, 15) : glm::vec3(25, 0, 20)));
    back = !back;
  }
}
BENCHMARK(BM_OrderAmongObstacles)
    ->Arg(0)
    ->Arg(1000)
    ->ArgName("obstacles")
    ->Unit(benchmark::kMicrosecond);

// Building the mesh of the whole map, as at a scene load.
void BM_BuildTheMap(benchmark::State& state) {
  for (auto _ : state) Map map(state.range(0) != 0);
}
BENCHMARK(BM_BuildTheMap)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("hilly")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
