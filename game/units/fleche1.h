#pragma once
// An arrow, shot by archers and towers: it hurts the first unit or building
// it touches and goes, or goes after a second of flight.
#include <cstdint>

#include "engine/core/Behaviour.h"

class fleche1 : public eng::Behaviour {
 public:
  static constexpr float lifetime = 1.0f;  // seconds of flight before it is removed

  int32_t damage = 10;  // editor: life taken from what it touches
  float dt = 0;         // age in seconds

  void onUpdate() override;
  void onTriggerEnter(eng::Collider& other) override;
};
