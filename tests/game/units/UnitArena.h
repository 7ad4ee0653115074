#pragma once
// A flat walkable arena with a main camera, the 3D canvas of the life bars and
// a match manager, at 35 frames a second: an action tick then takes exactly
// four frames (4/35 s), far from the 0.1 s threshold.
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace units_test {

class UnitArena : public testing::Test {
 protected:
  static constexpr int fps = 35;
  static constexpr float tick = 4.0f / fps;

  UnitArena();

  // A unit from a TestUnits template, placed and given its side before its start.
  ControlObjHandler& spawn(const std::string& kind, glm::vec3 at, int team = 1);
  // Runs frames until the unit's next action tick has run (at most one tick's worth).
  void untilTick(const ControlObjHandler& unit);
  void ticks(const ControlObjHandler& unit, int n) {
    for (int i = 0; i < n; ++i) untilTick(unit);
  }

  eng::test::Harness h{fps};
};

}  // namespace units_test
