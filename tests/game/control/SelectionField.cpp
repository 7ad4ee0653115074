/*
 * Sets up a match scene for selection and order tests and lets them work in screen points. The
 * constructor clears the static selection, handler and menu state before it loads the scene, then
 * lets half a second pass. Tests place templates, turn world positions into screen points through
 * the main camera, queue gestures on the injector and step frames until these are played. The
 * outcome is read from the static selection list or from the components on the main camera.
 */
#include "tests/game/control/SelectionField.h"

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/match/MatchState.h"
#include "game/units/UnitParts.h"

namespace control_test {

SelectionField::SelectionField(int fps) : h(fps) {
  eng::Random::setRunSeed(20261231);
  // Tests change the density and the on-screen keyboard flag, so the defaults must be back before
  // the scene loads and its components read them.
  eng::screen() = eng::Screen{};
  // Process-wide state, for runs of several tests in one process.
  MultiSelectToggle::clearAll();
  ControlObjHandler::control_handlers.clear();
  MatchState::menuConstructionActif = MatchState::menuOrcActif = false;
  MatchState::AfficherInfoBatiment = MatchState::menuPauseActif = false;
  MatchState::BatimentActif.reset();
  MatchState::fin = 0;
  h.load("SelectionField");
  // Half a second in, so that no first release falls within a double tap of the start.
  h.runSeconds(0.5);
}

eng::Object& SelectionField::place(const std::string& templatePath, glm::vec3 at) {
  eng::Object& o =
      h.world().instantiate(eng::Template::load(templatePath), at, glm::quat(1, 0, 0, 0));
  // Units stay where they are put rather than walk to a rally point.
  if (auto* record = o.get<ControlObjHandler>()) record->sorted = false;
  h.step();
  return o;
}

eng::Object& SelectionField::unit(const std::string& templatePath, glm::vec3 at) {
  eng::Object& o = place(templatePath, at);
  EXPECT_EQ(
      o.name().rfind(o.get<ControlObjHandler>()->numeroEquipe == 1 ? "Player1" : "Player2", 0), 0u);
  return o;
}

glm::vec2 SelectionField::screenOf(glm::vec3 world) {
  const glm::vec3 s = eng::Camera::main()->worldToScreenPoint(world);
  return {s.x, s.y};
}

glm::vec2 SelectionField::bodyOf(const eng::Object& unit) {
  return screenOf(unit.transform().position() + glm::vec3(0, 1.3f, 0));
}

glm::vec3 SelectionField::groundUnder(glm::vec2 screenPoint) {
  const eng::Ray ray = eng::Camera::main()->screenPointToRay(screenPoint);
  // Solves origin.y + t * direction.y = 0 for the plane y = 0: from height 50 with a direction y
  // of -0.5, t is 100. A level ray has no solution.
  return ray.at(-ray.origin.y / ray.direction.y);
}

void SelectionField::play() {
  // The cap of 600 frames, 10 s at the default 60 fps, keeps a gesture that never ends from
  // hanging the test.
  for (int i = 0; i < 600 && !in.idle(); ++i) h.step();
  h.step();
}

void SelectionField::mouseRectangle(glm::vec2 from, glm::vec2 to) {
  in.mouseDrag(from, to, 10);
  play();
}

void SelectionField::doubleClick(glm::vec2 at) {
  in.click(at).click(at);
  play();
}

std::vector<eng::Object*> SelectionField::selection() {
  std::vector<eng::Object*> out;
  for (const auto& entry : MultiSelectToggle::currently_selected) out.push_back(entry.get());
  return out;
}

SelectionBehavior& SelectionField::behaviour() const {
  return *h.component<SelectionBehavior>("Main Camera");
}

MultiSelectToggle& SelectionField::toggle() const {
  return *h.component<MultiSelectToggle>("Main Camera");
}

bool SelectionField::looksSelected(const eng::Object& unit) {
  return unitparts::childActive(unit, "SelectedIndicator") &&
         !unitparts::childActive(unit, "Ombre");
}

}  // namespace control_test
