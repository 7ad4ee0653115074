#pragma once
// One step of the bot's play, chosen from what it sees and played as the
// player's gestures (see BotGestures).
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/UiRect.h"

namespace bot {

enum class Act {
  Wait,         // nothing worth doing now
  Press,        // tap one button (a panel's close, a menu toggle)
  Place,        // lead the building's ghost to the screen point `target`
  Drop,         // click where the ghost stands green, which places the building
  Look,         // pan the camera until `point` is at the map's centre
  Zoom,         // turn the mouse wheel by `count` notches (positive raises the camera)
  SelectArea,   // drag a rectangle from `from` to `to`, then double click `target`
  Enlist,       // drag a rectangle from `from` to `to`, then Ctrl+1 stores it in the army's group
  Recall,       // key 1 recalls the army's group, then a double click on `target` orders it
  Glance,       // click the minimap at `target`: the camera jumps there
  Select,       // drag a rectangle from `from` to `to`
  Order,        // double click `target`: the selection goes there
  Tap,          // a finger taps `target`
  DoubleTap,    // a finger taps `target` twice in quick succession
  HoldAndDrag,  // a finger held still at `from` for a long press, then moved to `to`
};

struct BotAction {
  Act kind = Act::Wait;
  eng::UiRect button;        // Press
  int32_t count = 1;         // Zoom: wheel notches
  glm::vec3 point{0};        // Look: a world point
  glm::vec2 from{0}, to{0};  // SelectArea, Select, Enlist, HoldAndDrag: screen pixels
  glm::vec2 target{0};  // the order's or gesture's screen point: SelectArea, Order, Recall, Place,
                        // Drop, Glance, Tap, DoubleTap
  bool operator==(const BotAction&) const = default;
};

}  // namespace bot
