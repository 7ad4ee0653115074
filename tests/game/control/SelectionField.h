#pragma once
// A flat field seen by a match camera that carries the selection components
// and both ground markers, for selection and order tests through injected
// input. The camera looks at (400, 0, 400) from height 50; a press in the
// screen's top corners meets nothing; a panel covers the bottom right corner
// (x 700 to 800, y 0 to 100).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/InputInjector.h"
#include "game/control/MultiSelectToggle.h"
#include "game/control/SelectionBehavior.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace control_test {

class SelectionField : public testing::Test {
 protected:
  explicit SelectionField(int fps = 60);

  // A unit of the shipped templates ("PrefabsPerso/Peon"), after its first frame
  // (named "Player1..." and selectable).
  eng::Object& unit(const std::string& templatePath, glm::vec3 at);
  // Any shipped template placed on the field, after one frame.
  eng::Object& place(const std::string& templatePath, glm::vec3 at);

  // Screen point of a world point; of a unit's body (where a tap lands on it).
  static glm::vec2 screenOf(glm::vec3 world);
  static glm::vec2 bodyOf(const eng::Object& unit);
  // Ground point under a screen point.
  static glm::vec3 groundUnder(glm::vec2 screenPoint);

  // Plays the injector's gestures, then one more frame.
  void play();
  // A rectangle drawn with the mouse between two screen points.
  void mouseRectangle(glm::vec2 from, glm::vec2 to);
  // A double click of the mouse, its releases two frames apart.
  void doubleClick(glm::vec2 at);

  static std::vector<eng::Object*> selection();
  SelectionBehavior& behaviour() const;
  MultiSelectToggle& toggle() const;
  static ControlObjHandler& record(eng::Object& unit) { return *unit.get<ControlObjHandler>(); }
  static bool looksSelected(const eng::Object& unit);

  eng::test::Harness h;
  eng::InputInjector in{h.world()};
};

}  // namespace control_test
