#include "game/units/ProjectileHit.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"

namespace {

// True when the object carried something that could be hurt.
bool hurt(eng::Object& target, int32_t damage) {
  bool found = false;
  if (ControlObjHandler* unit = target.get<ControlObjHandler>()) {
    found = true;
    if (unit->actif) unit->attaquer1(damage);
  }
  if (ControlBatimentHandler* building = target.get<ControlBatimentHandler>()) {
    found = true;
    building->attaquer1(damage);
  }
  return found;
}

}  // namespace

void hurtByProjectile(eng::Collider& touched, int32_t damage) {
  eng::Object& own = touched.object();
  if (hurt(own, damage)) return;
  // A collider on a child of a body: the record sits on the body's object.
  if (eng::Object& owner = touched.owner(); &owner != &own) hurt(owner, damage);
}
