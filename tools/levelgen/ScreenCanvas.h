#pragma once
// The screen canvas of a match scene: the panels, menus, texts and buttons the
// match manager finds by name at its start, as plain objects.
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace levelgen {

// Which match the screen serves: the first level carries the tutorial's
// instruction, the own village its attack and name panels, both villages a way
// back.
enum class ScreenKind { Level, Tutorial, Village, VillageEnemy };

// `operations` are the operations a button may call: the match manager's, and
// AssignTo1 .. AssignTo3 of the selection on the main camera once the camera
// carries it. The engine checks a button's call when the scene loads, so one
// not listed is left out (the button is there, without a call).
nlohmann::ordered_json screenCanvas(const std::set<std::string>& operations, ScreenKind kind);

}  // namespace levelgen
