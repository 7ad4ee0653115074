#pragma once
// The scenes around the campaign: "Boot", the game's first scene, which goes
// straight to the menu, and "Menu", the main menu over a small live camp.
#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

nlohmann::ordered_json buildBootScene();
// `version` is the game's version, shown on the menu and sent to the servers.
nlohmann::ordered_json buildMenuScene(const std::string& version);

}  // namespace levelgen
