/*
 * Ages an arrow by frame time and removes it past its lifetime or at its first touch, whichever
 * comes first.
 */
#include "game/units/fleche1.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/units/ProjectileHit.h"

void fleche1::onUpdate() {
  dt += world().time().deltaTime();
  if (dt > lifetime) world().destroy(object());
}

void fleche1::onTriggerEnter(eng::Collider& other) {
  // Whatever goes wrong with the target, the arrow does not fly on.
  try {
    hurtByProjectile(other, damage);
  } catch (const std::exception& e) {
    eng::log(std::string("fleche1#hit failed: ") + e.what());
  }
  // Reached after a hit, after touching something that takes no damage and after a caught
  // exception, so the first touch ends the flight.
  world().destroy(object());
}

ENG_COMPONENT(fleche1, order::Effects) {
  t.field("damage", &fleche1::damage, "life points taken from the unit or building it touches");
  t.field("dt", &fleche1::dt, "age in seconds; removed past 1");
}
