// The game in its own window, played with real X events (xdotool): a drag
// selects the Peons in sight, a right click on the mine sends them to it, and
// a click on the training menu's Peon button pays for a Peon. The report the
// game writes as it quits shows both: the Peon's price spent, gold brought in.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Camera.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"
#include "tests/window/GameProcess.h"

namespace eng::test {
namespace {

constexpr int kWidth = 800, kHeight = 480;
// Long enough for a Peon's first trip from the mine and back to the drop-off.
constexpr double kMiningSeconds = 25.0;

// Where the player's hand goes on the level's first screen (game pixels, origin bottom left),
// found by loading the level here as the game does.
struct Plan {
  glm::vec2 dragFrom{0.0f}, dragTo{0.0f};  // a rectangle around the Peons in sight
  size_t peons = 0;
  glm::vec2 mine{0.0f};  // the mine's entrance
  glm::vec2 trainingMenu{0.0f}, peonButton{0.0f};
};

glm::vec2 screenOf(glm::vec3 world) {
  const glm::vec3 s = Camera::main()->worldToScreenPoint(world);
  return {s.x, s.y};
}

std::optional<glm::vec2> centreOf(Harness& h, std::string_view button) {
  Object* o = h.find(button);
  const RectTransform* rect = o ? o->get<RectTransform>() : nullptr;
  const auto r = rect ? rect->screenRect() : std::nullopt;
  if (!r) return std::nullopt;
  return r->center();
}

Plan planOnNiveau2() {
  Plan plan;
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  Harness h;
  h.load("Niveau2");
  h.runSeconds(1.0);
  glm::vec2 low{1e9f}, high{-1e9f};
  for (const auto& entry : ControlObjHandler::control_handlers) {
    Object* o = entry.get();
    if (!o || o->get<ControlObjHandler>()->typePerso != TypePerso::Peon) continue;
    const glm::vec2 at = screenOf(o->transform().position());
    low = glm::min(low, at);
    high = glm::max(high, at);
    ++plan.peons;
  }
  plan.dragFrom = low - glm::vec2(12.0f);
  plan.dragTo = high + glm::vec2(12.0f);
  if (Object* mine = h.find("TriggerMine"))
    plan.mine = screenOf(mine->transform().position() + glm::vec3(0, 2, 0));
  const auto menu = centreOf(h, "ButtonMenuOrc");
  if (!menu) return plan;
  plan.trainingMenu = *menu;
  InputInjector in(h.world());
  in.click(*menu);
  while (!in.idle()) h.step();
  h.step(2);
  if (const auto peon = centreOf(h, "ButtonPeon")) plan.peonButton = *peon;
  return plan;
}

nlohmann::json readReport(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return nlohmann::json::parse(line, nullptr, false);
}

void pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Events the game has taken so far: its input recording keeps one a line.
size_t eventsTaken(const std::filesystem::path& recording) {
  std::ifstream in(recording);
  size_t n = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find("\"kind\"") != std::string::npos) ++n;
  return n;
}

TEST(XEvents, ADragSelectsARightClickOrdersAndAClickOnAMenuButtonTrains) {
  if (!haveXdotool()) GTEST_SKIP() << "xdotool is missing (scripts/setup-deps)";
  const PrivateDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no private display (Xvfb, scripts/setup-deps)";
  const Plan plan = planOnNiveau2();
  ASSERT_GE(plan.peons, 2u) << "Peons in sight at the start";
  for (glm::vec2 p : {plan.dragFrom, plan.dragTo, plan.mine, plan.trainingMenu, plan.peonButton}) {
    ASSERT_GT(p.x, 20.0f);
    ASSERT_LT(p.x, kWidth - 20.0f);
    ASSERT_GT(p.y, 20.0f);
    ASSERT_LT(p.y, kHeight - 20.0f);
  }

  TempDir dir;
  const auto report = dir.path() / "report.json";
  GameProcess game("--windowed --size 800x480 --scene Niveau2 --data-dir " + dir.path().string() +
                       " --record-input " + (dir.path() / "input.json").string() + " --report " +
                       report.string(),
                   dir.path() / "log");
  ASSERT_TRUE(game.waitForOutput("running in a window", 120)) << game.output();
  const std::string window = gameWindow();
  ASSERT_FALSE(window.empty());
  pause(0.5);  // the first frames

  // Each action waits until the game has taken it in a frame of its own, so
  // that a busy machine (slow frames) cannot fold a gesture into one frame.
  const auto recording = dir.path() / "input.json";
  auto act = [&](const std::string& command) {
    const size_t before = eventsTaken(recording);
    if (!xdotool(command)) return false;
    for (int i = 0; i < 200 && eventsTaken(recording) <= before; ++i) pause(0.05);
    pause(0.05);
    return true;
  };
  auto moveTo = [&](glm::vec2 p) {
    return act("mousemove --window " + window + " " + windowPoint(p, kHeight));
  };
  // The drag, in steps the game sees frame by frame.
  ASSERT_TRUE(moveTo(plan.dragFrom));
  ASSERT_TRUE(act("mousedown 1"));
  for (int i = 1; i <= 6; ++i) {
    pause(0.05);
    moveTo(plan.dragFrom + (plan.dragTo - plan.dragFrom) * (static_cast<float>(i) / 6.0f));
  }
  pause(0.1);
  ASSERT_TRUE(act("mouseup 1"));
  pause(0.4);
  ASSERT_TRUE(moveTo(plan.mine));
  ASSERT_TRUE(act("click 3"));
  pause(0.4);
  ASSERT_TRUE(moveTo(plan.trainingMenu));
  ASSERT_TRUE(act("click 1"));
  pause(0.5);
  ASSERT_TRUE(moveTo(plan.peonButton));
  ASSERT_TRUE(act("click 1"));
  // Away from the buttons and the edges, where the pointer scrolls nothing.
  moveTo({kWidth / 2.0f, kHeight / 2.0f});
  pause(kMiningSeconds);

  EXPECT_EQ(game.quit(), 0) << game.output();
  const nlohmann::json r = readReport(report);
  ASSERT_TRUE(r.is_object()) << "no report";
  const int gold = r.value("gold", 0);
  // 450 at the start, 75 for the Peon, 100 a trip from the mine.
  EXPECT_EQ((gold - 375) % 100, 0) << "the Peon was not paid for: " << r.dump();
  EXPECT_GE(gold, 475) << "no gold came from the mine: " << r.dump();
  // Six units at the start, and the Peon trained.
  EXPECT_EQ(r.value("nbPersoEquipe1", 0) + r.value("unitsLost", 0), 7) << r.dump();
}

}  // namespace
}  // namespace eng::test
