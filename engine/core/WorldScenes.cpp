// Scene changes: unloading, building the next scene, objects kept alive.
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/SceneBuilder.h"
#include "engine/core/detail/WorldHooks.h"

namespace eng {

using detail::guarded;
using detail::take;

// ----- scenes -----

void World::loadScene(std::string name) {
  pendingScene_ = std::move(name);
  scenePending_ = true;
}

void World::unloadScene() {
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->onSceneUnloading(*this);
  std::vector<Object*> roots = roots_;
  for (Object* r : roots)
    if (!r->keepAlive_) destroy(*r);
  destroyPending();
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
    for (Object* r : std::vector<Object*>(roots_))
      if (!r->keepAlive_) destroy(*r);
    destroyPending();
    sceneName_.clear();
    throw;
  }
  sceneName_ = name;
  time_.markLevelLoaded();
  endBuild(std::move(built));
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->onSceneLoaded(*this);
}

}  // namespace eng
