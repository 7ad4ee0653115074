// Cost of a frame of a large match: 2000 units of eight objects each, with and
// without ten arrows shot and ten arrows gone every frame. Churn should cost
// what the arrows cost, not what the world holds. Run: make bench, or
// cmake --preset bench, then build/bench/bench/bench_world.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/DirectionalLight.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Primitives.h"
#include "engine/core/Service.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"

namespace {

// A unit's own logic: keeps its life bar over its head, facing the camera.
class BenchUnit : public eng::Behaviour {
 public:
  eng::Object* anchor = nullptr;
  float life = 1.0f;
  void onUpdate() override {
    life = life > 0.5f ? life - 0.0001f : 1.0f;
    if (eng::Camera* cam = eng::Camera::main())
      anchor->transform().setRotation(cam->transform().rotation());
  }
};
ENG_COMPONENT(BenchUnit, 200) {}

// An arrow: flies forward, then goes.
class BenchArrow : public eng::Behaviour {
 public:
  int framesLeft = 30;
  void onUpdate() override {
    transform().translate({0, 0, 0.4f});
    if (--framesLeft == 0) world().destroy(object());
  }
};
ENG_COMPONENT(BenchArrow, 500) {}

// Shoots `perFrame` arrows from the units' lines every frame.
class BenchArchers : public eng::Behaviour {
 public:
  int perFrame = 0;
  eng::MeshPtr shaft;
  int shot = 0;
  void onUpdate() override {
    for (int i = 0; i < perFrame; ++i, ++shot) {
      eng::Object& arrow = world().create("Fleche");
      arrow.transform().setPosition({(shot % 50) * 6.0f - 150, 1.5f, -150});
      arrow.add<eng::MeshFilter>().mesh = shaft;
      arrow.add<eng::MeshRenderer>();
      arrow.add<BenchArrow>();
    }
  }
};
ENG_COMPONENT(BenchArchers, 100) {}

// What the drawing back end asks of the world every frame, without the drawing.
class DrawWalk : public eng::Service {
 public:
  size_t drawn = 0;
  void onPhase(eng::Phase phase, eng::World& world) override {
    if (phase != eng::Phase::Draw) return;
    benchmark::DoNotOptimize(eng::Camera::main());
    benchmark::DoNotOptimize(world.findComponent<eng::DirectionalLight>());
    drawn = 0;
    const auto& type = eng::TypeRegistry::instance().of<eng::MeshRenderer>();
    for (eng::Behaviour* b : world.componentsOfType(type))
      if (b->isActiveAndEnabled()) ++drawn;
  }
};

eng::Object& part(eng::World& world, const char* name, eng::Object& parent,
                  const eng::MeshPtr& mesh) {
  eng::Object& o = world.create(name, &parent);
  o.add<eng::MeshFilter>().mesh = mesh;
  o.add<eng::MeshRenderer>();
  return o;
}

// A unit: a model of three parts, a shadow, a selection ring (hidden), a life
// bar anchor and a trigger child, with its logic on the root.
void unit(eng::World& world, int i, const eng::MeshPtr& mesh) {
  eng::Object& root = world.create("Orc");
  root.setTag("Unit");
  root.transform().setPosition({(i % 50) * 6.0f - 150, 0, (i / 50) * 7.0f - 150});
  eng::Object& model = world.create("Orc006", &root);
  part(world, "Corps", model, mesh);
  part(world, "Tete", model, mesh);
  part(world, "Arme", model, mesh);
  part(world, "Ombre", root, mesh);
  part(world, "SelectedIndicator", root, mesh).setActive(false);
  eng::Object& anchor = world.create("LifeBar", &root);
  anchor.transform().setLocalPosition({0, 2.2f, 0});
  eng::Object& trigger = world.create("Detection", &root);
  auto& sphere = trigger.add<eng::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = 2.0f;
  root.add<BenchUnit>().anchor = &anchor;
}

struct Match {
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
  explicit Match(int units, int arrowsPerFrame) {
    eng::Object& cam = world->create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<eng::Camera>();
    cam.transform().setPosition({0, 30, -20});
    cam.transform().setEulerAngles({60, 0, 0});
    world->addService(std::make_unique<DrawWalk>());
    const eng::MeshPtr mesh = eng::primitives::box(glm::vec3(0.5f));
    for (int i = 0; i < units; ++i) unit(*world, i, mesh);
    world->create("Sun").add<eng::DirectionalLight>();
    auto& archers = world->create("Archers").add<BenchArchers>();
    archers.shaft = mesh;
    archers.perFrame = arrowsPerFrame;
    // Until as many arrows go as come.
    for (int f = 0; f < 40; ++f) world->step(0.02f);
  }
};

// One frame of 1/50 s (one physics step) an iteration.
void run(benchmark::State& state, int arrowsPerFrame) {
  Match match(static_cast<int>(state.range(0)), arrowsPerFrame);
  for (auto _ : state) match.world->step(0.02f);
  state.counters["objects"] = static_cast<double>(match.world->objectCount());
}

void Churn(benchmark::State& state) {
  run(state, 10);
}
void Still(benchmark::State& state) {
  run(state, 0);
}
BENCHMARK(Churn)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(Still)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
