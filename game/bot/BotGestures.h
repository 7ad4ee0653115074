#pragma once
// Plays one step of the bot as the player's own gestures on the screen: mouse
// clicks on buttons and the map, a rectangle dragged round units, a double
// click for an order, a finger dragging the map to pan the camera.
#include "game/bot/BotAction.h"

namespace eng {
class Camera;
class InputInjector;
}  // namespace eng

namespace bot {

struct MapArea;

// Queues the gestures of `action` on `input`, and a key held meanwhile on
// `held` (both idle before); the camera measures a pan.
void play(const BotAction& action, eng::InputInjector& input, eng::InputInjector& held,
          const eng::Camera* camera, const MapArea& area);

// The finger's drag that brings the ground point `to` toward the map area's
// centre, at most `longest` pixels long; nothing when the camera looks there already.
struct PanDrag {
  glm::vec2 from{0}, to{0};
};
std::optional<PanDrag> panToward(const eng::Camera& camera, const MapArea& area, glm::vec3 to,
                                 float longest = 300);

}  // namespace bot
