#pragma once
// The screen canvas of a match scene: the panels, menus, texts and buttons the
// match manager finds by name at its start, as plain objects.
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace levelgen {

// `operations` are the manager's operations a button may call: the engine
// checks a button's call when the scene loads, so one the manager does not
// have yet is left out (the button is there, without a call).
nlohmann::ordered_json screenCanvas(const std::set<std::string>& operations);

}  // namespace levelgen
