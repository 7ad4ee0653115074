// Cost of the physics phase with many units walking over the ground among
// static triggers (trees, mines), and of the pointer ray. Run: cmake --preset
// bench, then build/bench/bench/bench_physics.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace {

// A 400-unit ground mesh, 200 tree triggers and `units` capsules without rigid
// bodies, spread in a 300-unit square.
struct Field {
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
  std::vector<eng::Object*> units;
  explicit Field(int count) {
    eng::Object& g = world->create("Terrain");
    g.setLayer(12);
    g.add<eng::MeshFilter>().mesh = eng::primitives::plane(400, 64);
    g.add<eng::MeshCollider>();
    for (int i = 0; i < 200; ++i) {
      eng::Object& t = world->create("SapinPrefab");
      t.transform().setPosition({(i % 20) * 15.0f - 150, 1, (i / 20) * 30.0f - 150});
      auto& box = t.add<eng::BoxCollider>();
      box.size = {2, 4, 2};
      box.isTrigger = true;
    }
    const int side = 50;
    for (int i = 0; i < count; ++i) {
      eng::Object& u = world->create("Unit");
      u.transform().setPosition({(i % side) * 6.0f - 150, 1, (i / side) * 7.0f - 150});
      u.add<eng::CapsuleCollider>();
      units.push_back(&u);
    }
    world->step(0.02f);
  }
};

// args: units, moving. One frame of 1/50 s (one physics step) a iteration.
void BM_PhysicsStep(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  const bool moving = state.range(1) != 0;
  float dir = 0.05f;
  int frame = 0;
  for (auto _ : state) {
    if (moving) {
      if (++frame % 100 == 0) dir = -dir;
      for (size_t i = 0; i < field.units.size(); ++i)
        field.units[i]->transform().translate({dir * (float(i % 3) - 1.0f), 0, dir},
                                              eng::Space::World);
    }
    field.world->step(0.02f);
  }
}
BENCHMARK(BM_PhysicsStep)
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond);

// The pointer ray of every frame, against ground, trees and 2000 units.
void BM_Raycast(benchmark::State& state) {
  Field field(2000);
  eng::Physics& physics = eng::Physics::of(*field.world);
  int i = 0;
  for (auto _ : state) {
    const eng::Ray ray{{(i % 100) * 3.0f - 150, 50, (i / 100 % 100) * 3.0f - 150}, {0, -1, 0}};
    benchmark::DoNotOptimize(physics.raycast(ray));
    ++i;
  }
}
BENCHMARK(BM_Raycast);

}  // namespace
