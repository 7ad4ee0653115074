// levelgen: writes the campaign scenes from the level table, so that a level
// is tuned in one place.
//   levelgen <levels.json> <resources folder> <scenes folder>
// A tree or mine template named in the table is used when the resources hold
// it; until then a plain model stands in for it (and the tool says so).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "LevelScene.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: levelgen <levels.json> <resources folder> <scenes folder>\n");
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
    std::set<int> seen;
    for (const Json& level : table.at("levels")) {
      const int niveau = level.at("niveau").get<int>();
      if (niveau < 1 || niveau > 15 || !seen.insert(niveau).second)
        throw std::runtime_error("level " + std::to_string(niveau) +
                                 ": a level is 1 to 15, once each");
      Json scene;
      try {
        scene = levelgen::buildLevelScene(table, level, templates);
      } catch (const std::exception& e) {
        throw std::runtime_error("level " + std::to_string(niveau) + ": " + e.what());
      }
      const fs::path out = scenes / ("Niveau" + std::to_string(niveau) + ".json");
      std::ofstream file(out);
      file << scene.dump(1) << "\n";
      if (!file) throw std::runtime_error("cannot write " + out.string());
    }
    std::printf("levelgen: wrote %zu levels into %s\n", seen.size(), scenes.string().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
