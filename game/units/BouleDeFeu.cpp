/*
 * Ages a fireball every frame and removes it at its first contact or once it outlives its
 * lifetime. Both contact handlers show the effect through burst, play the explosion and destroy
 * the object; only the trigger handler also deals damage.
 */
#include "game/units/BouleDeFeu.h"

#include <exception>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/audio/SoundManager.h"
#include "game/units/ProjectileHit.h"

void BouleDeFeu::onUpdate() {
  dt += world().time().deltaTime();
  if (dt > lifetime) world().destroy(object());
}

void BouleDeFeu::burst() {
  // A broken effect template is logged on its own: the target is hurt all the same.
  if (!explosion) return;
  try {
    world().instantiate(explosion, transform().position() + glm::vec3(0, burstHeight, 0),
                        glm::quat(1, 0, 0, 0));
  } catch (const std::exception& e) {
    eng::log(std::string("BouleDeFeu#explosion failed: ") + e.what());
  }
}

void BouleDeFeu::onTriggerEnter(eng::Collider& other) {
  try {
    burst();
    // Comes before the sound, so a sound that fails to play cannot cancel the damage.
    hurtByProjectile(other, damage);
    SoundManager::playExplosion();
  } catch (const std::exception& e) {
    eng::log(std::string("BouleDeFeu#hit failed: ") + e.what());
  }
  // Outside the try, so the fireball goes even when the hit threw a std::exception and was only
  // logged.
  world().destroy(object());
}

// A solid contact hurts nothing, so the collision's details are not needed.
void BouleDeFeu::onCollisionEnter(const eng::Collision& /*collision*/) {
  try {
    burst();
    SoundManager::playExplosion();
  } catch (const std::exception& e) {
    eng::log(std::string("BouleDeFeu#burst failed: ") + e.what());
  }
  world().destroy(object());
}

ENG_COMPONENT(BouleDeFeu, order::Effects) {
  t.field("damage", &BouleDeFeu::damage, "life points taken from the unit or building it touches");
  t.field("dt", &BouleDeFeu::dt, "age in seconds; removed past 4");
  t.field("explosion", &BouleDeFeu::explosion, "effect template spawned 2 above where it bursts");
}
