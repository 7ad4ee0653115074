// Which scenes carry the online services: the game server's client in the
// first scene and in the menu (so that the menu works as a first scene), the
// usage report in every scene a player starts, none in the test scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Assets.h"

namespace {

namespace fs = std::filesystem;

// Root objects of the scene file that carry the component.
int carrying(const fs::path& scene, const std::string& component) {
  std::ifstream in(scene);
  const nlohmann::json json = nlohmann::json::parse(in);
  int n = 0;
  for (const auto& object : json.value("objects", nlohmann::json::array()))
    if (object.contains("components") && object["components"].contains(component)) ++n;
  return n;
}

TEST(OnlineScenes, ThePlayersScenesCarryTheReportAndTheFirstScenesTheClient) {
  eng::Assets::setRoot(VASKOR_SOURCE_ASSETS);
  std::set<std::string> played = {"Menu", "Village", "VillageEnemy"};
  for (int level = 1; level <= 15; ++level) played.insert("Niveau" + std::to_string(level));
  const std::set<std::string> clients = {"Boot", "Menu"};
  std::set<std::string> seen;
  for (const std::string& name : eng::Assets::allScenes()) {
    SCOPED_TRACE(name);
    const fs::path file = *eng::Assets::scenePath(name);
    EXPECT_EQ(carrying(file, "SendStats"), played.contains(name) ? 1 : 0);
    EXPECT_EQ(carrying(file, "Internet"), clients.contains(name) ? 1 : 0);
    seen.insert(name);
  }
  for (const std::string& name : played) EXPECT_TRUE(seen.contains(name)) << name;
  for (const auto& entry : fs::directory_iterator(VASKOR_TEST_SCENES)) {
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(carrying(entry.path(), "SendStats"), 0);
    EXPECT_EQ(carrying(entry.path(), "Internet"), 0);
  }
}

}  // namespace
