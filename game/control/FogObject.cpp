/*
 * Looks up the plane once at start and reparents the object, unless the plane is missing or sits
 * beneath it.
 */
#include "game/control/FogObject.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

void FogObject::onStart() {
  eng::Object* plane = world().find("FogOfWar");
  toto = plane;
  if (!plane) {
    eng::log("FogObject: no object named \"FogOfWar\" for " + object().path());
    return;
  }
  // Starts at the plane itself, so the plane carrying this component is caught too; parenting
  // either would close a loop.
  for (eng::Object* p = plane; p; p = p->parent())
    if (p == &object()) {
      eng::log("FogObject: " + object().path() + " holds the fog plane and stays where it is");
      return;
    }
  object().setParent(plane);
}

ENG_COMPONENT(FogObject, order::Fog) {}
