#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

namespace eng {

ENG_COMPONENT(NavMeshObstacle, order::Data) {
  t.field("size", &NavMeshObstacle::size, "box size along the object's axes, world units");
  t.field("center", &NavMeshObstacle::center, "box centre in the object's axes, world units");
  t.field("carve", &NavMeshObstacle::carve, "cuts the navigation mesh; false: a marker only");
}

// Cut at the next navigation phase or query, so a scene's obstacles rebuild
// each tile once.
void NavMeshObstacle::onEnable() {
  Navigation::of(world()).addObstacle(*this);
}

void NavMeshObstacle::onDisable() {
  if (Navigation* nav = world().service<Navigation>()) nav->removeObstacle(*this);
}

}  // namespace eng
