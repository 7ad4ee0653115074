#pragma once
// Moves a flying unit (no navigation agent): holds it at least 10 above the
// ground, flies it straight to its destination at its speed, and sends the
// player's selected flyers to the point under a double tap.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class ControlObjHandler;

class deplacementUniteVolante : public eng::Behaviour {
 public:
  static constexpr float minimumHeight = 10.0f;   // world units above y = 0
  static constexpr float arrivalDistance = 0.5f;  // world units: nearer counts as there

  eng::Ref<eng::Object> myTransform;  // own object, at start
  glm::vec3 destinationPosition{
      0};  // editor: where it flies to; own position (at least 10 up) at start
  float destinationDistance = 0;  // distance to the destination, measured every frame
  float moveSpeed = 0;            // editor: current speed: 0 at the destination, else speed
  float speed = 0;                // editor: cruising speed, world units per second
  float lastClickTime = 0;        // game time of the last press of the pointer, seconds
  float catchTime = 0.25f;        // editor: longest gap between two presses of a double tap, s
  glm::vec3 depart{0};            // editor: where it is lifted to when too low; set at start
  bool initialisation = false;    // the first-frame set-up has run

  void onStart() override;
  void onUpdate() override;

 private:
  // The unit record on this object or the nearest parent, or nullptr.
  ControlObjHandler* unit() const;
  // Whether a double tap now may move this unit.
  bool obeysDoubleTap(const ControlObjHandler* record) const;
  void answerDoubleTap(ControlObjHandler* record);
};
