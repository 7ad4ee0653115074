#pragma once
// A Mage's fireball, dropped from above: it bursts on the first thing it
// meets. A unit or building it touches loses its damage; the ground only
// shows the burst. Unburst, it goes after four seconds.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class BouleDeFeu : public eng::Behaviour {
 public:
  static constexpr float lifetime = 4.0f;     // seconds before an unburst fireball goes
  static constexpr float burstHeight = 2.0f;  // the effect appears this far above it

  int32_t damage = 10;      // editor: life taken from what it touches
  float dt = 0;             // age in seconds
  eng::Template explosion;  // editor: the effect spawned where it bursts

  void onUpdate() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& collision) override;

 private:
  void burst();
};
