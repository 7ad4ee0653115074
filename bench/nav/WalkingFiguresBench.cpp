// A thousand walking figures of the demo crowd (tests/scenes/DemoCrowd.json):
// the navigation layer alone, and a whole headless frame, which also reports
// the navigation phase's own share of it, so the ratio shows in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "game/demo/DemoWalker.h"

namespace {

using Clock = std::chrono::steady_clock;

// Time spent in the navigation phase: one watch is added just before the
// navigation service and one just after (services run in the order added).
struct NavigationTime {
  Clock::time_point began;
  double seconds = 0.0;
};

class PhaseWatch : public eng::Service {
 public:
  PhaseWatch(NavigationTime& time, bool starts) : time_(time), starts_(starts) {}
  void onPhase(eng::Phase phase, eng::World&) override {
    if (phase != eng::Phase::Navigation) return;
    if (starts_) {
      time_.began = Clock::now();
    } else {
      time_.seconds += std::chrono::duration<double>(Clock::now() - time_.began).count();
    }
  }

 private:
  NavigationTime& time_;
  bool starts_;
};

constexpr float kFrame = 1.0f / 60.0f;

// The crowd scene as the headless runner plays it, a few frames in: the
// figures are made, started and on their way.
struct Crowd {
  NavigationTime navTime;
  std::unique_ptr<eng::World> world;

  Crowd() {
    eng::Assets::setRoot(VASKOR_SOURCE_ASSETS);
    eng::Assets::addSceneFolder(VASKOR_TEST_SCENES);
    eng::AudioSystem::setOutput(eng::AudioOutput::Silent);
    eng::Random::setRunSeed(1);  // the same crowd in every run
    world = std::make_unique<eng::World>();
    eng::InputSystem::of(*world);
    world->addService(std::make_unique<PhaseWatch>(navTime, true));
    eng::Navigation::of(*world);
    world->addService(std::make_unique<PhaseWatch>(navTime, false));
    world->loadSceneNow("DemoCrowd");
    for (int i = 0; i < 30; ++i) world->step(kFrame);
    navTime.seconds = 0.0;
  }
  ~Crowd() { world.reset(); }
};

// A whole headless frame: navigation, the walkers, their life bars, the
// interface and animation passes.
void BM_DemoCrowdFrame(benchmark::State& state) {
  Crowd crowd;
  const auto& walkers =
      crowd.world->componentsOfType(eng::TypeRegistry::instance().of<DemoWalker>());
  double frameSeconds = 0.0;
  for (auto _ : state) {
    const auto began = Clock::now();
    crowd.world->step(kFrame);
    frameSeconds += std::chrono::duration<double>(Clock::now() - began).count();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["figures"] = static_cast<double>(walkers.size());
  state.counters["objects"] = static_cast<double>(crowd.world->objectCount());
  state.counters["frame_ms"] = frameSeconds / frames * 1e3;
  state.counters["nav_ms"] = crowd.navTime.seconds / frames * 1e3;
  state.counters["frame_per_nav"] = frameSeconds / crowd.navTime.seconds;
}
BENCHMARK(BM_DemoCrowdFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The navigation phase alone on the same figures: the crowd moves and their
// objects follow; a figure that has arrived is sent on to the next point of
// its round at once (the walkers themselves do not run here).
void BM_DemoCrowdNavigationOnly(benchmark::State& state) {
  Crowd crowd;
  eng::World& world = *crowd.world;
  eng::Navigation& nav = eng::Navigation::of(world);
  struct Figure {
    eng::NavMeshAgent* agent;
    const std::vector<glm::vec3>* round;
    size_t next = 0;
  };
  std::vector<Figure> figures;
  for (eng::Behaviour* b : world.componentsOfType(eng::TypeRegistry::instance().of<DemoWalker>())) {
    auto* walker = static_cast<DemoWalker*>(b);
    if (auto* agent = walker->object().get<eng::NavMeshAgent>();
        agent && !walker->waypoints.empty())
      figures.push_back({agent, &walker->waypoints});
  }
  int frame = 0;
  for (auto _ : state) {
    nav.onPhase(eng::Phase::Navigation, world);  // moves by the last frame's time, 1/60 s
    if (++frame % 30 == 0) {
      state.PauseTiming();
      for (Figure& f : figures)
        if (!f.agent->hasPath()) {
          f.next = (f.next + 1) % f.round->size();
          f.agent->setDestination((*f.round)[f.next]);
        }
      state.ResumeTiming();
    }
  }
  state.counters["figures"] = static_cast<double>(figures.size());
}
BENCHMARK(BM_DemoCrowdNavigationOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
