#include <cmath>

#include "FrontEndScenes.h"
#include "FrontEndStyle.h"
#include "MenuCanvas.h"
#include "OnlineObjects.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// The menu's figure runs from three starts at the right to one goal at the
// left, so the walkable ground takes in all four with room round them.
constexpr double kGroundX = 20, kGroundZ = 40, kGroundSize = 150;

Json at(double x, double z, double yaw = 0, double scale = 1) {
  Json t = {{"position", {x, 0, z}}};
  if (yaw != 0) t["rotation"] = {0, yaw, 0};
  if (scale != 1) t["scale"] = {scale, scale, scale};
  return t;
}

Json plane(const std::string& name, double x, double z, double y, double size, const Json& colour) {
  return {{"name", name},
          {"transform", {{"position", {x, y, z}}}},
          {"components",
           {{"MeshFilter", {{"primitive", "Plane"}, {"size", {size, 1, size}}, {"color", colour}}},
            {"MeshRenderer", Json::object()}}}};
}

// A building of the player's camp as its model only: the menu plays no
// match, so nothing here needs the buildings' match components. The runner
// walks round its obstacle.
Json building(const std::string& name, const std::string& model, double x, double z,
              double footprint, double height, double yaw = 0) {
  return {{"name", name},
          {"transform", at(x, z, yaw)},
          {"components",
           {{"ModelInstance", {{"model", "Models/Buildings/" + model}}},
            {"NavMeshObstacle",
             {{"size", {footprint, height, footprint}}, {"center", {0, height / 2, 0}}}}}}};
}

Json tree(int i, double x, double z) {
  // Turned and sized by its number, so the woods do not look planted.
  const double yaw = std::fmod(i * 137.0, 360.0);
  const double scale = 0.9 + 0.35 * (0.5 + 0.5 * std::sin(i * 2.3));
  return {{"name", "Sapin"},
          {"transform", at(x, z, std::round(yaw), std::round(scale * 100) / 100)},
          {"components", {{"ModelInstance", {{"model", "Models/Pine"}}}}}};
}

void addWorld(Json& objects) {
  objects.push_back({{"name", "Main Camera"},
                     {"tag", "MainCamera"},
                     {"transform", {{"position", {14, 17, -22}}, {"rotation", {22, 0, 0}}}},
                     {"components", {{"Camera", {{"fieldOfView", 50}, {"farClip", 600}}}}}});
  objects.push_back({{"name", "Sun"},
                     {"transform", {{"rotation", {50, 30, 0}}}},
                     {"components", {{"DirectionalLight", Json::object()}}}});

  Json ground = plane("Ground", kGroundX, kGroundZ, 0, kGroundSize, {0.33, 0.55, 0.22, 1});
  ground["layer"] = "Ground";
  ground["components"]["NavMeshWalkable"] = Json::object();
  // Solid, so that the falling coins land on it.
  ground["components"]["BoxCollider"] = {{"size", {kGroundSize, 1, kGroundSize}},
                                         {"center", {0, -0.5, 0}}};
  objects.push_back(std::move(ground));
  objects.push_back(plane("Horizon", kGroundX, kGroundZ, -0.05, 2000, {0.27, 0.47, 0.18, 1}));
  // Trodden earth round the camp and along the runner's way.
  const Json earth = {0.45, 0.37, 0.22, 1};
  objects.push_back(plane("TerreCamp", -30, 48, 0.02, 36, earth));
  Json track = plane("Chemin", 20, 30, 0.015, 1, {0.5, 0.42, 0.27, 1});
  track["transform"]["scale"] = {100, 1, 7};
  track["transform"]["rotation"] = {0, 4, 0};
  objects.push_back(std::move(track));

  // The camp at the left, the watchtower and a hut at the right: the sides of
  // the screen that the level panel leaves open.
  objects.push_back(building("QG", "QG1", -30, 50, 10.4, 8, 15));
  objects.push_back(building("Hute", "Hute1", -44, 34, 6, 6, 20));
  objects.push_back(building("Hute", "Hute1", -14, 60, 6, 6, -25));
  objects.push_back(building("Hute", "Hute1", 70, 76, 6, 6, 10));
  objects.push_back(building("Tower", "Tower1", 56, 48, 4, 9));

  // Woods behind the camp and on both flanks, clear of the runner's way.
  int n = 0;
  for (int i = 0; i < 16; ++i)
    objects.push_back(
        tree(n++, -60 + i * 10.0 + 3 * std::sin(i * 2.1), 92 + 6 * std::sin(i * 1.7)));
  for (int i = 0; i < 5; ++i)
    objects.push_back(tree(n++, -58 + 4 * std::sin(i * 1.3), 10 + i * 12.0));
  for (int i = 0; i < 5; ++i)
    objects.push_back(tree(n++, 92 + 4 * std::sin(i * 1.9), 12 + i * 13.0));
  objects.push_back(tree(n++, 40, 70));
  objects.push_back(tree(n++, 46, 78));
  objects.push_back(tree(n++, 78, 22));

  // One of the tribe's warriors, running for ever.
  objects.push_back(
      {{"name", "Coureur"},
       {"transform", {{"position", {44, 0, 23}}}},
       {"components",
        {{"ModelInstance", {{"model", "Models/Units/Warrior1"}}},
         {"NavMeshAgent", {{"speed", 4.5}, {"acceleration", 12}, {"radius", 0.6}, {"height", 2.2}}},
         {"Animation", {{"clip", "Run"}, {"loop", {"Idle", "Run"}}}},
         {"CourirMenu", Json::object()}}},
       {"children",
        Json::array({{{"name", "Ombre"},
                      {"components", {{"ModelInstance", {{"model", "Models/Shadow"}}}}}}})}});
}

}  // namespace

Json buildMenuScene(const std::string& version) {
  Json objects = Json::array();
  addWorld(objects);
  // The menu's track and the clicks, as in the match scenes.
  objects.push_back({{"template", "Audio/SoundManager"}});
  objects.push_back({{"template", "Audio/GestionMusique"}});
  // A copy that removes itself when the one made in Boot lives, so the menu opens alone too.
  objects.push_back(
      {{"name", "AdsManager"}, {"components", {{"AdsManager", {{"testMode", true}}}}}});
  objects.push_back({{"name", "Notif"}, {"components", {{"Notif", Json::object()}}}});
  for (Json& manager : menuManagers()) objects.push_back(std::move(manager));
  // The client's copy makes the menu work as a first scene too.
  objects.push_back(internetObject());
  objects.push_back(statsObject());
  // Coins rain on the grass at the left of the level panel, in the camera's view.
  objects.push_back(
      {{"name", "Pieces"}, {"components", {{"MenuCreerCoins", {{"PrefabCoins", "Effets/Coin"}}}}}});
  objects.push_back({{"name", "Capture"}, {"components", {{"Screenshot", Json::object()}}}});
  objects.push_back(menuCanvas(version));
  return {{"objects", objects}};
}

}  // namespace levelgen
