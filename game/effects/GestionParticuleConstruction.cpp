#include "game/effects/GestionParticuleConstruction.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(GestionParticuleConstruction, order::Effects) {}

void GestionParticuleConstruction::onUpdate() {
  eng::Transform& t = transform();
  glm::vec3 p = t.position();
  if (p.y == 0.0f) return;  // no write, so nothing downstream sees a move
  p.y = 0.0f;
  t.setPosition(p);
}
