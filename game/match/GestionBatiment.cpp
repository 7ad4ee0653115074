/*
 * Raises a building out of the ground over its build time, then swaps in the finished template.
 * onStart fixes the distance and total time, onUpdate lifts the base by each frame's share, and
 * finish places the result and destroys this object. The finished template's name decides which
 * MatchState values are set: one group while rising, the Terminer flags once the finished building
 * exists.
 */
#include "game/match/GestionBatiment.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/audio/SoundManager.h"
#include "game/match/MatchState.h"
#include "game/units/ControlBatimentHandler.h"

namespace {

constexpr float kOwnVillageExtra = 3;  // seconds a rise takes longer in the own village
constexpr float kFinishedHeight = 0.1f;

}  // namespace

std::string GestionBatiment::nameOf(const eng::Template& tmpl) {
  const std::string& path = tmpl.path();
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  const auto first = name.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

void GestionBatiment::onStart() {
  myTransform = &object();
  hauteur = -profondeur;
  if (MatchState::isVillageStatic) time4Build += kOwnVillageExtra;
  // Taken after the village extra is added, because each frame's share is measured against the
  // full time.
  timeTmp = time4Build;
  SoundManager::playBuilding();
}

void GestionBatiment::onUpdate() {
  if (finished_) return;
  if (time4Build > 0) {
    // The unique kinds are taken from the first frame, so a second one cannot be ordered.
    const std::string name = nameOf(prefab4End);
    if (name == "SawHill") MatchState::sawmill = 1;
    if (name == "Forge") MatchState::forge = 1;
    if (name == "Chaudron") MatchState::chaudron = 1;

    const float frame = world().time().deltaTime();
    // With profondeur starting at -4 and a total of 10 seconds, a 0.5-second frame adds 0.5 / 10 *
    // 4 = 0.2.
    if (timeTmp > 0) profondeur += frame / timeTmp * hauteur;
    time4Build -= frame;
    if (profondeur < 0) {
      eng::Transform& t = transform();
      glm::vec3 p = t.position();
      p.y = profondeur;
      t.setPosition(p);
      SoundManager::playBuilding();
    }
    // The frame that uses up the time still ends here; finish runs on the next update.
    return;
  }
  finish();
}

void GestionBatiment::finish() {
  finished_ = true;
  if (!MatchState::isVillageStatic && prefab4End) {
    const eng::Transform& t = transform();
    glm::vec3 at = t.position();
    at.y = kFinishedHeight;
    try {
      eng::Object& done = world().instantiate(prefab4End, at, t.rotation());
      if (auto* handler = done.get<ControlBatimentHandler>())
        handler->numeroBatiment = numeroBatiment;
      const std::string name = nameOf(prefab4End);
      // Reached only when instantiate has not thrown, so a failed placement leaves these flags
      // alone.
      if (name == "SawHill") MatchState::sawMillTerminer = true;
      if (name == "Forge") MatchState::forgeTerminer = true;
      if (name == "Chaudron") MatchState::chaudronTerminer = true;
    } catch (const std::exception& e) {
      eng::log("GestionBatiment#finish: " + prefab4End.path() + ": " + e.what());
    }
  }
  world().destroy(object());
}

ENG_COMPONENT(GestionBatiment, order::Buildings) {
  t.field("time4Build", &GestionBatiment::time4Build, "seconds left until it is finished");
  t.field("profondeur", &GestionBatiment::profondeur,
          "height of its base below the ground, world units; starts negative");
  t.field("numeroBatiment", &GestionBatiment::numeroBatiment,
          "building number handed on to the finished building");
  t.field("prefab4End", &GestionBatiment::prefab4End, "the finished building put in its place");
}
