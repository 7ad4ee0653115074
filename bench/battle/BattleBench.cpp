// Two thousand units, a thousand a side of mixed kinds, in the open on a
// campaign-sized field: the whole headless frame of a battle, from the first
// search until one side is gone or a minute of game time has passed; and the
// navigation layer alone moving the same agents the same way, as the baseline.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlObjHandler.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 60;  // a minute of game time
constexpr int kPerSide = 1000;

// The mix of a side, repeated along its ranks.
constexpr std::array<const char*, 10> kKinds = {"Warrior", "Warrior", "Archer", "Archer", "Brut",
                                                "Gort",    "Tank",    "Spy",    "Mage",   "Peon"};

std::string resourcePath(const char* folder, const char* name) {
  std::string path = folder;
  path.append(name);
  return path;
}

// Rank and file of a side: 40 abreast, 2.5 apart, the two fronts 40 apart.
glm::vec3 placeOf(int side, int i) {
  const float x = -48.75f + static_cast<float>(i % 40) * 2.5f;
  const float depth = 20.0f + static_cast<float>(i / 40) * 2.5f;
  return {x, 0.0f, side == 1 ? -depth : depth};
}

struct Field {
  std::unique_ptr<eng::World> world;

  Field() {
    eng::Assets::setRoot(VASKOR_SOURCE_ASSETS);
    eng::Assets::addSceneFolder(VASKOR_TEST_SCENES);
    eng::AudioSystem::setOutput(eng::AudioOutput::Silent);
    eng::Random::setRunSeed(1);
    world = std::make_unique<eng::World>();
    eng::InputSystem::of(*world);
    world->loadSceneNow("BattleBench");
  }
  ~Field() { world.reset(); }
};

void BM_Battle(benchmark::State& state) {
  double frameSeconds = 0.0;
  long long frames = 0;
  int survivors1 = 0, survivors2 = 0, killed = 0, lost = 0;
  for (auto _ : state) {
    Field field;
    eng::World& world = *field.world;
    std::vector<eng::Ref<ControlObjHandler>> units;
    for (int side = 1; side <= 2; ++side) {
      const char* folder = side == 1 ? "PrefabsPerso/" : "PrefabsPersoEnemy/";
      const glm::quat facing =
          glm::angleAxis(side == 1 ? 0.0f : glm::pi<float>(), glm::vec3(0, 1, 0));
      for (int i = 0; i < kPerSide; ++i) {
        const auto tmpl = eng::Template::load(std::string(folder) + kKinds[i % kKinds.size()]);
        eng::Object& o = world.instantiate(tmpl, placeOf(side, i), facing);
        auto* unit = o.get<ControlObjHandler>();
        unit->sorted = false;
        unit->rayDistance = 1000;  // the whole field, as after the general attack order
        units.emplace_back(unit);
      }
    }
    GestionJeu::lancerAttaque = true;
    const auto began = Clock::now();
    for (frames = 0; frames < kMaxFrames; ++frames) {
      world.step(kFrame);
      if (frames % 60 == 59 && (GestionJeu::nbPersoEquipe1 == 0 || GestionJeu::nbPersoEquipe2 == 0))
        break;
    }
    frameSeconds = std::chrono::duration<double>(Clock::now() - began).count();
    survivors1 = GestionJeu::nbPersoEquipe1;
    survivors2 = GestionJeu::nbPersoEquipe2;
    // Read before the field goes: its teardown counts every unit still standing.
    killed = GestionJeu::unitsKilled;
    lost = GestionJeu::unitsLost;
    state.SetIterationTime(frameSeconds);
  }
  state.counters["frame_ms"] = frameSeconds / static_cast<double>(frames) * 1e3;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["left_1"] = survivors1;
  state.counters["left_2"] = survivors2;
  state.counters["killed"] = killed;
  state.counters["lost"] = lost;
}
BENCHMARK(BM_Battle)
    ->Name("Battle/2000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// The same agents at the same places, each walking at its opposite number of
// the other side and re-aimed as a chase re-aims, with nothing but the
// navigation phase running.
void BM_Crowd(benchmark::State& state) {
  double frameSeconds = 0.0;
  for (auto _ : state) {
    Field field;
    eng::World& world = *field.world;
    eng::Navigation& nav = eng::Navigation::of(world);
    std::vector<eng::NavMeshAgent*> agents;
    for (int side = 1; side <= 2; ++side)
      for (int i = 0; i < kPerSide; ++i) {
        eng::Object& o = world.create("Agent");
        o.transform().setPosition(placeOf(side, i));
        auto& agent = o.add<eng::NavMeshAgent>();
        agent.speed = 4.5f;
        agent.acceleration = 12.0f;
        agent.radius = 0.6f;
        agent.height = 2.2f;
        agents.push_back(&agent);
      }
    world.step(kFrame);  // the agents join the crowd
    const auto began = Clock::now();
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      if (frame % 6 == 0)  // an action tick
        for (int i = 0; i < kPerSide; ++i) {
          eng::NavMeshAgent* a = agents[i];
          eng::NavMeshAgent* b = agents[kPerSide + i];
          const glm::vec3 pa = a->object().transform().position();
          const glm::vec3 pb = b->object().transform().position();
          if (glm::distance(pa, pb) > 2.0f) {
            a->setDestination(pb);
            b->setDestination(pa);
          }
        }
      nav.onPhase(eng::Phase::Navigation, world);
    }
    frameSeconds = std::chrono::duration<double>(Clock::now() - began).count();
    state.SetIterationTime(frameSeconds);
  }
  state.counters["frame_ms"] = frameSeconds / kMaxFrames * 1e3;
}
BENCHMARK(BM_Crowd)
    ->Name("Crowd/2000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace

// The last campaign map with both sides' full forces: its own enemy base and
// army, the player's every building, an army and forty Peons sent to its
// mines, for two minutes of game time.
void BM_Level(benchmark::State& state) {
  double frameSeconds = 0.0, worst = 0.0;
  long long frames = 0;
  constexpr int kLevelFrames = 60 * 120;
  for (auto _ : state) {
    eng::Assets::setRoot(VASKOR_SOURCE_ASSETS);
    eng::AudioSystem::setOutput(eng::AudioOutput::Silent);
    eng::Random::setRunSeed(1);
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 15;
    auto world = std::make_unique<eng::World>();
    eng::InputSystem::of(*world);
    world->loadSceneNow("Niveau15");
    world->step(kFrame);
    const eng::Object* camp = world->findWithTag("BATCAMP");
    const glm::vec3 base = camp ? camp->transform().position() : glm::vec3(0);
    const glm::vec3 ahead = glm::normalize(glm::vec3(640, 0, 620) - base);
    const glm::vec3 side = glm::vec3(ahead.z, 0, -ahead.x);
    // The player's buildings in a row beside the camp.
    const char* buildings[] = {"Hute", "Hute", "SawHill", "Tower", "Tower", "Forge", "Chaudron"};
    for (int i = 0; i < 7; ++i)
      world->instantiate(eng::Template::load(resourcePath("BatimentPrefab/", buildings[i])),
                         base + side * (18.0f * static_cast<float>(i - 3)) - ahead * 22.0f,
                         glm::quat(1, 0, 0, 0));
    // An army in ranks ahead of the camp, and Peons at the mines.
    std::vector<eng::Object*> triggers;
    for (eng::Object* root : world->roots())
      if (root && root->name() == "Mine")
        if (eng::Object* t = root->child("TriggerMine")) triggers.push_back(t);
    std::vector<eng::Ref<ControlObjHandler>> peons;
    for (int i = 0; i < 200 + 40; ++i) {
      const bool peon = i >= 200;
      const char* kind = peon ? "Peon" : kKinds[i % (kKinds.size() - 1)];
      const glm::vec3 at = base + ahead * (20.0f + 2.5f * static_cast<float>(i % 20)) +
                           side * (2.5f * static_cast<float>(i / 20) - 15.0f);
      eng::Object& o = world->instantiate(eng::Template::load(resourcePath("PrefabsPerso/", kind)),
                                          at, glm::quat(1, 0, 0, 0));
      auto* unit = o.get<ControlObjHandler>();
      unit->sorted = false;
      if (peon) peons.emplace_back(unit);
    }
    world->step(kFrame);
    for (size_t i = 0; i < peons.size() && !triggers.empty(); ++i)
      if (ControlObjHandler* p = peons[i].get()) p->allerSurObjet(triggers[i % triggers.size()]);
    GestionJeu::lancerAttaque = true;  // the whole enemy comes
    for (frames = 0; frames < kLevelFrames; ++frames) {
      const auto began = Clock::now();
      world->step(kFrame);
      const double s = std::chrono::duration<double>(Clock::now() - began).count();
      frameSeconds += s;
      if (s > worst) worst = s;
    }
    state.SetIterationTime(frameSeconds);
    world.reset();
  }
  state.counters["frame_ms"] = frameSeconds / static_cast<double>(frames) * 1e3;
  state.counters["worst_ms"] = worst * 1e3;
}
BENCHMARK(BM_Level)
    ->Name("Level/15")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
