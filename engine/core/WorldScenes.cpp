// Scene changes: unloading, building the next scene, objects kept alive.
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/detail/WorldHooks.h"

namespace eng {

// ----- scenes -----

void World::loadScene(std::string name) {
  pendingScene_ = std::move(name);
  scenePending_ = true;
}

void World::destroyAll(bool spareKept) {
  // Rounds of hooks may make more objects; a hundred rounds are plenty for any
  // chain of debris, so after that new objects are refused and the last round ends it.
  constexpr int roundsBeforeRefusing = 100;
  for (int round = 1;; ++round) {
    bool any = false;
    for (Object* r : std::vector<Object*>(roots()))
      if (!(spareKept && r->keepAlive_)) {
        destroy(*r);
        any = true;
      }
    if (!any) break;
    if (round == roundsBeforeRefusing) {
      log("World#teardown: destruction hooks still make objects after " +
          std::to_string(roundsBeforeRefusing) + " rounds; new ones are refused");
      refusingObjects_ = true;
    }
    destroyPending();
  }
  refusingObjects_ = false;
}

void World::unloadScene() {
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->onSceneUnloading(*this);
  destroyAll(true);
}

void World::loadSceneNow(const std::string& name) {
  SceneBuilder::ParsedScene parsed = SceneBuilder::parseScene(name);  // throws, old scene kept
  unloadScene();
  beginBuild();
  std::vector<Object*> built;
  try {
    built = SceneBuilder::buildScene(*this, parsed);
  } catch (...) {
    --buildDepth_;
    pendingWake_.clear();
    destroyAll(true);
    sceneName_.clear();
    throw;
  }
  sceneName_ = name;
  time_.markLevelLoaded();
  endBuild(std::move(built));
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->onSceneLoaded(*this);
}

}  // namespace eng
