#pragma once
// The main menu's screen: the level panel with its fifteen level buttons and
// their locks, the village, link and settings buttons, the rating and
// promotion panels, the settings panel and the loading screen, laid out on the
// 800 x 480 reference screen; and the two objects whose operations they call.
#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

// The screen canvas "Canvas"; `version` is the text of the version label.
nlohmann::ordered_json menuCanvas(const std::string& version);
// The objects "InitMenu" (the menu's component, pointed at the canvas's
// panels, switches and locks) and "Loading" (the level loader), each with
// the click as its own sound.
nlohmann::ordered_json menuManagers();

}  // namespace levelgen
