// levelgen: writes the campaign scenes and the two village scenes from the
// level table, so that a level is tuned in one place, and the scenes around
// them: "Boot" and "Menu".
//   levelgen <levels.json> <resources folder> <scenes folder> [<test levels.json> <folder>]
// The optional second table holds test levels only ("levels" entries with a
// "scene" name and the campaign "sceneLevel" they stand for); they share the
// first table's templates, ground and camera.
// A tree or mine template named in the table is used when the resources hold
// it; until then a plain model stands in for it (and the tool says so).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "FrontEndScenes.h"
#include "LevelScene.h"
#include "OnlineObjects.h"

namespace fs = std::filesystem;
using levelgen::Json;

namespace {

// The resource path ("Folder/Name") of the first "<name>.json" under the
// resources, or empty.
std::string findTemplate(const fs::path& resources, const std::string& name) {
  for (const auto& entry : fs::recursive_directory_iterator(resources)) {
    if (!entry.is_regular_file() || entry.path().filename() != name + ".json") continue;
    fs::path rel = fs::relative(entry.path(), resources);
    rel.replace_extension();
    return rel.generic_string();
  }
  return {};
}

// Whether an object of the template, or a child, is named `name`.
bool holdsNamed(const Json& entry, const std::string& name) {
  if (entry.value("name", std::string()) == name) return true;
  for (const Json& child : entry.value("children", Json::array()))
    if (holdsNamed(child, name)) return true;
  return false;
}

bool campHasDropOff(const fs::path& resources) {
  std::ifstream in(resources / "BatimentPrefab" / "QG.json");
  if (!in) throw std::runtime_error("no headquarters template BatimentPrefab/QG");
  return holdsNamed(Json::parse(in), "Depot1");
}

std::string resolve(const fs::path& resources, const Json& templates, const char* key) {
  const std::string name = templates.at(key).get<std::string>();
  std::string path = findTemplate(resources, name);
  if (path.empty())
    std::fprintf(stderr, "levelgen: no template \"%s\" yet; a plain model stands in\n",
                 name.c_str());
  return path;
}

void writeScene(const fs::path& scenes, const std::string& name, const Json& scene) {
  const fs::path out = scenes / (name + ".json");
  std::ofstream file(out);
  file << scene.dump(1) << "\n";
  if (!file) throw std::runtime_error("cannot write " + out.string());
}

// Writes one scene per level entry; campaign entries are "Niveau<n>", test
// entries are named by their "scene" field.
size_t writeLevels(const Json& table, const Json& levels, const levelgen::Templates& templates,
                   const fs::path& scenes, bool campaign) {
  std::set<int> seen;
  std::set<std::string> names;
  for (const Json& level : levels) {
    const int niveau = level.at("niveau").get<int>();
    if (niveau < 1 || niveau > 15 || (campaign && !seen.insert(niveau).second))
      throw std::runtime_error("level " + std::to_string(niveau) +
                               ": a level is 1 to 15, once each");
    const std::string name =
        campaign ? "Niveau" + std::to_string(niveau) : level.at("scene").get<std::string>();
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos ||
        !names.insert(name).second)
      throw std::runtime_error("level \"" + name + "\": a test level needs its own plain name");
    Json scene;
    try {
      scene = levelgen::buildLevelScene(table, level, templates);
    } catch (const std::exception& e) {
      throw std::runtime_error("level " + name + ": " + e.what());
    }
    if (campaign)
      scene["objects"].push_back(levelgen::statsObject());  // players start these; tests do not
    else
      for (Json& object : scene.at("objects"))
        if (object.value("name", std::string()) == "GestionJeu")
          object["components"]["GestionJeu"]["sceneLevel"] = level.value("sceneLevel", niveau);
    writeScene(scenes, name, scene);
  }
  return names.size();
}

// Writes the two village scenes of the table's "villages": the own village
// ("kind" "own") and the enemy village to attack ("kind" "enemy").
size_t writeVillages(const Json& table, const levelgen::Templates& templates,
                     const fs::path& scenes) {
  size_t n = 0;
  for (const Json& village : table.value("villages", Json::array())) {
    const std::string name = village.at("scene").get<std::string>();
    const std::string kind = village.at("kind").get<std::string>();
    if (kind != "own" && kind != "enemy")
      throw std::runtime_error("village " + name + ": \"kind\" is \"own\" or \"enemy\"");
    Json scene;
    try {
      scene = levelgen::buildLevelScene(
          table, village, templates,
          kind == "own" ? levelgen::SceneKind::Village : levelgen::SceneKind::VillageEnemy);
    } catch (const std::exception& e) {
      throw std::runtime_error("village " + name + ": " + e.what());
    }
    scene["objects"].push_back(levelgen::statsObject());
    const fs::path out = scenes / (name + ".json");
    std::ofstream file(out);
    file << scene.dump(1) << "\n";
    if (!file) throw std::runtime_error("cannot write " + out.string());
    ++n;
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr,
                 "usage: levelgen <levels.json> <resources folder> <scenes folder> "
                 "[<test levels.json> <test scenes folder>]\n");
    return 2;
  }
  const fs::path tablePath = argv[1];
  const fs::path resources = argv[2];
  const fs::path scenes = argv[3];
  try {
    std::ifstream in(tablePath);
    if (!in) throw std::runtime_error("cannot read " + tablePath.string());
    const Json table = Json::parse(in);
    const Json& t = table.at("templates");
    const levelgen::Templates templates{resolve(resources, t, "tree"),
                                        resolve(resources, t, "mine"),
                                        t.at("treeModel").get<std::string>(),
                                        t.at("mineModel").get<std::string>(),
                                        table.at("behaviours"),
                                        campHasDropOff(resources),
                                        table.at("managerComponents"),
                                        table.at("managerOperations").get<std::set<std::string>>()};
    const size_t n = writeLevels(table, table.at("levels"), templates, scenes, true);
    std::printf("levelgen: wrote %zu levels into %s\n", n, scenes.string().c_str());
    const size_t v = writeVillages(table, templates, scenes);
    std::printf("levelgen: wrote %zu villages into %s\n", v, scenes.string().c_str());
    writeScene(scenes, "Boot", levelgen::buildBootScene());
    writeScene(scenes, "Menu", levelgen::buildMenuScene(VASKOR_VERSION));
    if (argc == 6) {
      std::ifstream testIn(argv[4]);
      if (!testIn) throw std::runtime_error(std::string("cannot read ") + argv[4]);
      const Json tests = Json::parse(testIn);
      const size_t m = writeLevels(table, tests.at("levels"), templates, argv[5], false);
      std::printf("levelgen: wrote %zu test levels into %s\n", m, argv[5]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
