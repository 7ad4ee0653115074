// What a whole frame costs in a real window: the demo scene, and the demo
// with a crowd of 1000 figures over a wide ground, of which the camera sees
// about 150. Each iteration is one frame of a fixed 1/60 s (the world's step,
// drawing included, then the swap), after a warm-up; "draw_ms" is the drawing
// phase alone. The runs are repeatable, so with DRAW_BENCH_SHOTS=DIR each
// scene's last frame is written to DIR/<scene>.png, to compare what two
// builds draw. Run: cmake --preset bench, then
// scripts/with-display build/bench/bench/bench_sdl.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Graphics.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes the moment the drawing phase reaches it; one goes before the renderer
// and one after, so their difference is what drawing took.
struct Stopwatch : eng::Service {
  Clock::time_point at;
  void onPhase(eng::Phase phase, eng::World&) override {
    if (phase == eng::Phase::Draw) at = Clock::now();
  }
};

constexpr int kWarmUpFrames = 120;

void BM_Frame(benchmark::State& state, const char* scene) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display (run under scripts/with-display)");
    return;
  }
  eng::Assets::setRoot(VASKOR_SOURCE_ASSETS);
  eng::Assets::addSceneFolder(VASKOR_TEST_SCENES);
  eng::AudioSystem::setOutput(eng::AudioOutput::Silent);
  eng::Random::setRunSeed(1);  // the same walks in every run
  eng::WindowOptions o;
  o.width = 800;
  o.height = 480;
  o.vsync = false;
  o.resizable = false;
  auto window = std::make_unique<eng::Window>(o);
  auto world = std::make_unique<eng::World>();
  eng::InputSystem::of(*world);
  auto& before = world->addService(std::make_unique<Stopwatch>());
  eng::Renderer::install(*world, *window);
  auto& after = world->addService(std::make_unique<Stopwatch>());
  world->loadSceneNow(scene);
  auto frame = [&] {
    window->pollEvents();
    world->step(1.0f / 60.0f);
    window->swap();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  double drawSeconds = 0.0;
  for (auto _ : state) {
    frame();
    drawSeconds += std::chrono::duration<double>(after.at - before.at).count();
  }
  state.counters["draw_ms"] =
      benchmark::Counter(drawSeconds * 1000.0 / static_cast<double>(state.iterations()));
  state.counters["draw_calls"] = eng::Graphics::lastDrawCalls();
  if (const char* shots = std::getenv("DRAW_BENCH_SHOTS")) {
    eng::Graphics::requestScreenshot(std::string(shots) + "/" + scene + ".png");
    frame();
  }
  world.reset();  // the world goes before the window and its context
  window.reset();
}

BENCHMARK_CAPTURE(BM_Frame, Demo, "Demo")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_Frame, DemoCrowd, "DemoCrowd")->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
