#include "tests/game/units/UnitArena.h"

#include "engine/core/Random.h"
#include "engine/core/Template.h"

namespace units_test {

UnitArena::UnitArena() {
  eng::Random::setRunSeed(20261230);
  h.load("UnitArena");
}

ControlObjHandler& UnitArena::spawn(const std::string& kind, glm::vec3 at, int team) {
  eng::Object& o = h.world().instantiate(eng::Template::load("TestUnits/" + kind));
  o.transform().setPosition(at);
  auto* unit = o.get<ControlObjHandler>();
  unit->numeroEquipe = team;
  return *unit;
}

void UnitArena::untilTick(const ControlObjHandler& unit) {
  // dt returns to 0 at the end of a tick, and only then.
  for (int i = 0; i < 5; ++i) {
    h.step();
    if (unit.dt == 0.0f) return;
  }
  ADD_FAILURE() << "no action tick in five frames";
}

}  // namespace units_test
