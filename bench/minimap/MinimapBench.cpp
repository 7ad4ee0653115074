// The minimap's redraw over a campaign level with two thousand units, a
// thousand a side, half of the enemy's under the fog: the ground, the fog,
// every dot and the camera's frame, and the one upload it asks for.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "game/control/FogOfWar.h"
#include "game/control/Minimap.h"
#include "game/match/GestionJeu.h"

namespace {

constexpr int kPerSide = 1000;

void BM_MinimapRedraw(benchmark::State& state) {
  eng::Assets::setRoot(VASKOR_SOURCE_ASSETS);
  eng::AudioSystem::setOutput(eng::AudioOutput::Silent);
  eng::Random::setRunSeed(1);
  auto world = std::make_unique<eng::World>();
  eng::InputSystem::of(*world);
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  world->loadSceneNow("Niveau2");
  const auto player = eng::Template::load("PrefabsPerso/Warrior");
  const auto enemy = eng::Template::load("PrefabsPersoEnemy/Warrior");
  for (int i = 0; i < kPerSide; ++i) {
    const float x = 300.0f + static_cast<float>(i % 40) * 10.0f;
    const float z = 250.0f + static_cast<float>(i / 40) * 14.0f;
    world->instantiate(player, glm::vec3(x, 0, z), glm::quat(1, 0, 0, 0));
    world->instantiate(enemy, glm::vec3(x + 5.0f, 0, z + 7.0f), glm::quat(1, 0, 0, 0));
  }
  world->step(1.0f / 60.0f);  // the units take their places in their teams
  for (int c = 0; c < FogOfWar::tabPixel.width(); c += 2)
    for (int r = 0; r < FogOfWar::tabPixel.height(); ++r) FogOfWar::markSeen(c, r);
  Minimap* map = world->findComponent<Minimap>();
  if (!map) {
    state.SkipWithError("no minimap in the scene");
    return;
  }
  for (auto _ : state) {
    map->redraw();
    benchmark::DoNotOptimize(map->texture->rgba().data());
  }
  state.counters["redrawsPerSecondNeeded"] = 1.0 / map->refresh;
  world.reset();
}
BENCHMARK(BM_MinimapRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
