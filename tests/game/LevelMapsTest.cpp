// The fifteen campaign maps: each loads, holds what the match manager looks up,
// puts both sides on the field with a way between them, and plays a minute
// without an error in the log.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

class LevelMaps : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = GetParam();
    h_.load("Niveau" + std::to_string(GetParam()));
  }

  LogCapture log_;
  Harness h_{30};
};

TEST_P(LevelMaps, HoldsWhatTheMatchManagerLooksUp) {
  // Found by name at the manager's start, so active in the scene.
  for (const char* name : {"Main Camera",
                           "Canvas3D",
                           "GestionJeu",
                           "LoadCanvas",
                           "InfoBatiment",
                           "txtGrp1",
                           "txtGrp2",
                           "txtGrp3",
                           "btnConfirm",
                           "Buildable",
                           "TextToDisplay",
                           "TextFinPartie",
                           "DoigtMenuOrc",
                           "DoigtMenuBatiment",
                           "DoigtPeon",
                           "DoigtHute",
                           "ButtonConstruction",
                           "BAT-CAMP",
                           "ZonePerso",
                           "FogOfWar",
                           "Depot1",
                           "Depot2",
                           "Depot3",
                           "TriggerMine",
                           "SoundManager",
                           "GestionMusique"})
    EXPECT_NE(h_.find(name), nullptr) << name;
  // Set in the scene; those that start hidden are inactive.
  Object* canvas = h_.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  for (const char* path : {"QGCanvas", "MenuOrc", "MenuConstruction", "MenuPause", "VillageName",
                           "InfoAttack", "PanelAds", "MenuWIN/ButtonClose", "MenuLOST/ButtonClose"})
    EXPECT_NE(canvas->find(path), nullptr) << path;
  EXPECT_NE(h_.world().findWithTag("MainCamera"), nullptr);
  EXPECT_NE(h_.world().findWithTag("BATCAMP"), nullptr);
  EXPECT_GE(h_.world().findAllWithTag("Arbres").size(), 10u);
}

TEST_P(LevelMaps, APlayerUnitCanWalkToTheEnemyHeadquarters) {
  Object* camp = h_.find("BAT-CAMP");
  Object* enemy = h_.find("QG-Enemy");
  ASSERT_NE(camp, nullptr);
  ASSERT_NE(enemy, nullptr);
  const glm::vec3 goal = enemy->transform().position();
  const std::vector<glm::vec3> path =
      Navigation::of(h_.world()).findPath(h_.find("ZonePerso")->transform().position(), goal);
  ASSERT_FALSE(path.empty());
  // The headquarters stands on its own obstacle: the way ends at its walls.
  EXPECT_LT(glm::distance(path.back(), goal), 12.0f);
}

TEST_P(LevelMaps, PlaysAMinuteWithBothSidesAndNoError) {
  h_.runSeconds(60);
  EXPECT_GT(GestionJeu::nbPersoEquipe1, 0);
  EXPECT_GT(GestionJeu::nbPersoEquipe2, 0);
  EXPECT_GT(GestionJeu::nbBatimentEquipe1, 0);
  EXPECT_GT(GestionJeu::nbBatimentEquipe2, 0);
  // The stored data's save trace is the only line a quiet match writes.
  for (const std::string& line : log_.lines())
    if (line.rfind("StoredData;", 0) != 0) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelMaps, ::testing::Range(1, 16),
                         [](const auto& info) { return "Niveau" + std::to_string(info.param); });

}  // namespace
}  // namespace eng::test
