#pragma once
// What the bot sees of a match, as a player would: the counters, the open
// menus, its own units and buildings, the enemy's where the fog and the
// camera show them, the resources on the map, and where the camera looks.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/UiRect.h"
#include "game/units/TypePerso.h"

namespace bot {

struct SeenUnit {
  TypePerso kind = TypePerso::Peon;
  glm::vec3 position{0};            // world units
  std::optional<glm::vec2> screen;  // pixels on the map area, when in view
  bool idle = false;                // stands still without work or target
  bool selected = false;            // its selection ring shows
  std::optional<glm::vec3> work;    // a Peon's mine or tree, where it carries from
  bool atMine = false;              // ...and that is a mine
};

struct SeenBuilding {
  int32_t kind = 10;  // -1 headquarters, 1 Hute, 2 SawMill, 3 Tower, 4 Forge, 5 Chaudron
  glm::vec3 position{0};
  std::optional<glm::vec2> screen;
};

// The interface as the player sees it: which menus are open and where the
// buttons that can be pressed are (nothing for a hidden or greyed one).
struct SeenInterface {
  bool trainingMenu = false;
  bool buildMenu = false;
  bool placing = false;        // a building's ghost follows the pointer
  bool ghostGreen = false;     // ...and it may be dropped where it stands
  bool buildingPanel = false;  // a building's or the camp's panel covers the map
  bool pausePanel = false;
  bool offerPanel = false;  // the video offer
  std::optional<eng::UiRect> trainingButton, buildButton;
  std::optional<eng::UiRect> train[9];  // by TypePerso 0..8, in the training menu
  std::optional<eng::UiRect> build[6];  // by building kind 1..5, in the build menu
  std::optional<eng::UiRect> closePanel, closeOffer, resume;
  std::optional<eng::UiRect> minimap;  // shown and free to press
  std::optional<eng::UiRect> confirm;  // places the building where the ghost stands (touch screens)
};

struct BotView {
  double time = 0;  // seconds of game time since the level started
  int32_t fin = 0;  // 0 running, won or lost otherwise
  int32_t gold = 0, wood = 0;
  int32_t population = 0, populationCap = 0, queued = 0;
  SeenInterface ui;
  int32_t tutorial =
      -1;  // the tutorial step whose instruction shows; -1 outside level 1's tutorial
  std::vector<SeenUnit> own;
  std::vector<SeenBuilding> ownBuildings;
  std::vector<SeenUnit> enemies;             // outside the fog
  std::vector<SeenBuilding> enemyBuildings;  // outside the fog
  std::vector<glm::vec3> mines;              // the map's gold mines
  std::vector<glm::vec3> trees;              // trees still standing
  glm::vec3 home{0};                         // the headquarters
  std::optional<glm::vec3> enemyCamp;        // the enemy's camp ground, drawn on the map
  float cameraHeight = 0;                    // world units above the ground
  glm::vec3 looking{0};                      // the ground point at the map area's centre
  glm::vec2 screen{800, 480};
  // The map-area pixel of a world point through the camera, or nothing out of view.
  std::function<std::optional<glm::vec2>(glm::vec3)> toScreen = [](glm::vec3) {
    return std::optional<glm::vec2>();
  };
  // The ground point under a screen pixel, or nothing where the ray meets no ground.
  std::function<std::optional<glm::vec3>(glm::vec2)> toGround = [](glm::vec2) {
    return std::optional<glm::vec3>();
  };
  // The minimap's pixel that brings the camera over a world point, or nothing without one.
  std::function<std::optional<glm::vec2>(glm::vec3)> toMinimap = [](glm::vec3) {
    return std::optional<glm::vec2>();
  };
  // Whether a screen pixel shows the map, with no button or strip over it.
  std::function<bool(glm::vec2)> onMap = [](glm::vec2) { return false; };
};

}  // namespace bot
