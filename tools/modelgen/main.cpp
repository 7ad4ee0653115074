// Writes the generated models, overwriting what is there:
//   modelgen OUTDIR          the engine tests' models (tests/resources/Models)
//   modelgen --game OUTDIR   the game's models (assets/resources/Models)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Buildings.h"
#include "Coin.h"
#include "Figure.h"
#include "GltfWriter.h"
#include "Ground.h"
#include "Machines.h"
#include "Markers.h"
#include "Nature.h"
#include "Orc.h"
#include "Projectiles.h"
#include "TeamBuildings.h"
#include "Units.h"

namespace fs = std::filesystem;

namespace {

struct Item {
  // May name a subfolder, as in Units/Peon1.gltf; main makes that folder before it writes the
  // file.
  std::string file;  // under the output folder
  modelgen::ModelSpec model;
};

// The empty braces give each generator its default parameters, so nothing about these models is
// set here.
std::vector<Item> testModels() {
  std::vector<Item> items;
  items.push_back({"TestFigure.gltf", modelgen::figure({})});
  items.push_back({"TestGround.gltf", modelgen::ground({})});
  return items;
}

// Builds 49 models: 13 single ones straight under the output folder, then 12 unit kinds and 6
// building kinds in two colours each. The subfolders keep similar names apart: Tower.gltf and
// Buildings/Tower1.gltf come from different generators.
std::vector<Item> gameModels() {
  std::vector<Item> items;
  items.push_back({"Orc1.gltf", modelgen::orc(modelgen::orcTeam(1))});
  items.push_back({"Orc2.gltf", modelgen::orc(modelgen::orcTeam(2))});
  items.push_back({"Hute.gltf", modelgen::hut()});
  items.push_back({"Tower.gltf", modelgen::tower()});
  items.push_back({"Pine.gltf", modelgen::pine()});
  items.push_back({"Mine.gltf", modelgen::mine()});
  items.push_back({"Hill.gltf", modelgen::hill()});
  items.push_back({"Ground.gltf", modelgen::fieldGround()});
  items.push_back({"Shadow.gltf", modelgen::shadow()});
  items.push_back({"Ring.gltf", modelgen::ring()});
  items.push_back({"Arrow.gltf", modelgen::arrow()});
  items.push_back({"Fireball.gltf", modelgen::fireball()});
  items.push_back({"Coin.gltf", modelgen::coin()});
  // Each unit kind in the player's colours (1) and the enemy's (2).
  using Make = modelgen::ModelSpec (*)(const modelgen::OrcColours&);
  // One row adds a kind in both colours: the Peon row gives Units/Peon1.gltf and Units/Peon2.gltf.
  // The table holds plain function pointers, so a generator must take just the colours and return
  // a ModelSpec to fit.
  const std::pair<const char*, Make> units[] = {
      {"Peon", modelgen::peon},       {"Warrior", modelgen::warrior},
      {"Archer", modelgen::archer},   {"Brut", modelgen::brut},
      {"Gort", modelgen::gort},       {"Tank", modelgen::tank},
      {"Spy", modelgen::spy},         {"Mage", modelgen::mage},
      {"Kaz", modelgen::kaz},         {"Flyer", modelgen::flyer},
      {"Vehicle", modelgen::vehicle}, {"Helicopter", modelgen::helicopter}};
  for (const auto& [name, make] : units)
    for (int team : {1, 2})
      items.push_back({std::string("Units/") + name + std::to_string(team) + ".gltf",
                       make(modelgen::orcTeam(team))});
  // Each building kind in the player's colours (1) and the enemy's (2).
  const std::pair<const char*, Make> buildings[] = {
      {"QG", modelgen::headquarters}, {"Hute", modelgen::teamHut},
      {"SawHill", modelgen::sawMill}, {"Tower", modelgen::teamTower},
      {"Forge", modelgen::forge},     {"Chaudron", modelgen::chaudron}};
  for (const auto& [name, make] : buildings)
    for (int team : {1, 2})
      items.push_back({std::string("Buildings/") + name + std::to_string(team) + ".gltf",
                       make(modelgen::orcTeam(team))});
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  const bool game = argc == 3 && std::strcmp(argv[1], "--game") == 0;
  if (argc != 2 && !game) {
    std::fprintf(stderr,
                 "usage: modelgen OUTDIR           test models (tests/resources/Models)\n"
                 "       modelgen --game OUTDIR    game models (assets/resources/Models)\n");
    return 2;
  }
  // The folder is the last argument in both forms: argv[1] for the tests, argv[2] after --game.
  const fs::path out = argv[argc - 1];
  std::error_code ec;
  // With an error_code this reports failure instead of throwing, and a folder that is already
  // there is no error.
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "modelgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  // The chosen list is a temporary that lives until the loop ends, so every model is built before
  // the first file is written. The first failed write ends the run with status 1; files written
  // before it stay.
  for (const Item& item : game ? gameModels() : testModels()) {
    std::string error;
    const fs::path file = out / item.file;
    // Makes Units or Buildings when first needed; for a plain file name the parent is the output
    // folder itself.
    fs::create_directories(file.parent_path(), ec);
    if (!modelgen::GltfWriter::write(item.model, file, error, game)) {
      std::fprintf(stderr, "modelgen: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  return 0;
}
