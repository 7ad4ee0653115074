#pragma once
// Spins its object about its own axes by a fixed angle every frame, whatever
// the frame's length (scenery: the menu's coins).
#include "engine/core/Behaviour.h"

class Rotate : public eng::Behaviour {
 public:
  bool X = false;      // turn about the object's own right axis
  bool Y = false;      // then about its own up axis
  bool Z = false;      // then about its own forward axis
  float speed = 0.0f;  // degrees per frame, about each chosen axis

  void onUpdate() override;
};
