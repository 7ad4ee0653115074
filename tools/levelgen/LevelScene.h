#pragma once
// One campaign level's scene, built from its row of the level table.
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace levelgen {

using Json = nlohmann::ordered_json;

// What the scenes may use from the game: resource paths of templates; empty when the template is
// not made yet, and a plain model object stands in for it.
struct Templates {
  std::string tree;       // e.g. "Ressources/SapinPrefab"
  std::string mine;       // e.g. "Ressources/Mine"
  std::string treeModel;  // stand-in model of a tree
  std::string mineModel;  // stand-in model of a mine
  // Components added to the drop-off trigger and to the stand-in mine trigger
  // and trees ("dropOff", "mineTrigger", "tree"), once the game has them.
  Json behaviours = Json::object();
  // The headquarters template carries the drop-off and its "Depot" points.
  bool campHasDropOff = false;
  // Components (or their fields) added to the match manager's object: the
  // references it takes from the scene, the level's other match components.
  Json managerComponents = Json::object();
  // The match manager's operations the end-of-match buttons may call.
  std::set<std::string> managerOperations;
};

// A campaign level, the player's own village, or an enemy village to attack.
enum class SceneKind { Campaign, Village, VillageEnemy };

// The scene (an object with "objects") of one level. `table` is the whole
// table (shared ground and camera settings), `level` one entry of its "levels".
// Throws std::runtime_error with a readable message on a bad entry.
// A village entry has no "niveau": it lists "buildings" ([kind, dx, dz] from
// the headquarters) and "troops" by kind, and an enemy village its camp.
Json buildLevelScene(const Json& table, const Json& level, const Templates& templates,
                     SceneKind kind = SceneKind::Campaign);

}  // namespace levelgen
