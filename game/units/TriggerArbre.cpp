#include "game/units/TriggerArbre.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/ExecutionOrder.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlObjHandler.h"

namespace {

constexpr float sinkDelay = 1.0f;  // seconds between a chop and the tree sinking
constexpr float sinkStep = 1.0f;   // world units a tree sinks per chop
constexpr float goneBelow = -4.0f;

}  // namespace

void TriggerArbre::onUpdate() {
  if (vieAbre == oldVieAbre) return;
  dt += world().time().deltaTime();
  if (dt <= sinkDelay) return;
  oldVieAbre = vieAbre;
  dt = 0;
  eng::Transform& t = transform();
  t.setPosition(t.position() - glm::vec3(0, sinkStep, 0));
  if (vieAbre <= 0 || t.position().y < goneBelow) {
    std::erase(GestionJeu::listArbres, eng::Ref<eng::Object>(&object()));
    world().destroy(object());
  }
}

void TriggerArbre::onTriggerEnter(eng::Collider& other) {
  touchedBy(other, false);
}

void TriggerArbre::onTriggerStay(eng::Collider& other) {
  touchedBy(other, true);
}

void TriggerArbre::touchedBy(eng::Collider& other, bool staying) {
  eng::Object& o = other.object();
  if (o.tag() != "Equipe1") return;
  auto* peon = o.get<ControlObjHandler>();
  if (!peon || peon->typePerso != TypePerso::Peon || peon->ObjRessource.get() != &object()) return;
  // Standing in the trigger counts only for a Peon on its way here.
  if (staying && (peon->mode != Mode::MoveToRessource || !peon->actif)) return;
  if (!enabled()) setEnabled(true);
  if (peon->recupRessourceTime != -1) return;
  if (vieAbre <= 0) {
    // Felled under it: it works wood now, and looks for the next tree once this one goes.
    peon->isArbre = true;
    peon->isMine = false;
    return;
  }
  peon->AbattreArbre();
  vieAbre -= 1;
}

ENG_COMPONENT(TriggerArbre, order::Resources) {
  t.field("vieAbre", &TriggerArbre::vieAbre, "chops left before the tree goes");
  t.field("oldVieAbre", &TriggerArbre::oldVieAbre, "chops already shown by the tree sinking");
  t.field("dt", &TriggerArbre::dt, "seconds since the last chop not yet shown");
}
