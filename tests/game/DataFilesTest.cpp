// Every scene and template the game ships must load, so that a broken data
// file fails here and not in a player's game.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

TEST(DataFiles, EveryShippedSceneLoads) {
  Harness h;
  const auto scenes = Assets::allScenes();
  EXPECT_FALSE(scenes.empty());
  for (const std::string& name : scenes) {
    try {
      h.load(name);
      h.step();
    } catch (const LoadError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(DataFiles, EveryShippedTemplateInstantiates) {
  Harness h;
  for (const std::string& path : Assets::allTemplates()) {
    SCOPED_TRACE(path);
    try {
      h.world().instantiate(Template::load(path));
    } catch (const LoadError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  h.step();
}

}  // namespace
}  // namespace eng::test
