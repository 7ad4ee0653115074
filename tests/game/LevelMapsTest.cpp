// The fifteen campaign maps and the two villages: each loads, holds what the
// match manager looks up, puts both sides on the field with a way between them
// (the own village only its own), and plays a minute without an error in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "game/effects/WaterAnim.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

// The lines a quiet match may write: the stored data's save trace, and the
// usage report's word that it has no server (tests name none).
bool quietLine(const std::string& line) {
  return line.rfind("StoredData;", 0) == 0 ||
         line == "SendStats#no server address in the setting server.stats: nothing is sent";
}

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

// What every match scene holds for its manager.
void expectWhatTheManagerLooksUp(Harness& h) {
  // Found by name at the manager's start, so active in the scene.
  for (const char* name : {"Main Camera",   "Canvas3D",  "GestionJeu",    "LoadCanvas",
                           "InfoBatiment",  "txtGrp1",   "txtGrp2",       "txtGrp3",
                           "btnConfirm",    "Buildable", "TextFinPartie", "ButtonConstruction",
                           "BAT-CAMP",      "ZonePerso", "FogOfWar",      "Depot1",
                           "Depot2",        "Depot3",    "TriggerMine",   "SoundManager",
                           "GestionMusique"})
    EXPECT_NE(h.find(name), nullptr) << name;
  // Set in the scene; those that start hidden are inactive.
  Object* canvas = h.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  for (const char* path :
       {"QGCanvas", "MenuOrc", "MenuConstruction", "MenuPause", "VillageName", "InfoAttack",
        "PanelAds", "MenuWIN/ButtonClose", "MenuLOST/ButtonClose", "TextToDisplay", "DoigtMenuOrc",
        "DoigtMenuBatiment", "DoigtPeon", "DoigtHute"})
    EXPECT_NE(canvas->find(path), nullptr) << path;
  EXPECT_NE(h.world().findWithTag("MainCamera"), nullptr);
  EXPECT_NE(h.world().findWithTag("BATCAMP"), nullptr);
  EXPECT_GE(h.world().findAllWithTag("Arbres").size(), 10u);
}

TEST_P(LevelMaps, HoldsWhatTheMatchManagerLooksUp) {
  expectWhatTheManagerLooksUp(h_);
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

// The maps with water: ponds, lakes and streams, each cut out of the
// navigation mesh, clear of trees and mines, and animated.
TEST_P(LevelMaps, ItsWaterIsAnimatedOffTheNavigationMeshAndBareOfTreesAndMines) {
  const std::vector<int> withWater = {3, 5, 8, 11, 14};
  std::vector<Object*> water;
  for (Object* root : h_.world().roots())
    if (root && root->name() == "Eau") water.push_back(root);
  EXPECT_EQ(!water.empty(), std::count(withWater.begin(), withWater.end(), GetParam()) == 1);
  h_.step();
  std::vector<Object*> standing = h_.world().findAllWithTag("Arbres");
  for (Object* root : h_.world().roots())
    if (root && root->name() == "Mine") standing.push_back(root);
  Navigation& nav = Navigation::of(h_.world());
  const glm::vec3 rally = h_.find("ZonePerso")->transform().position();
  for (Object* w : water) {
    SCOPED_TRACE(w->transform().position().x);
    auto* anim = w->get<WaterAnim>();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->_diffuseTexture.size(), 16u);
    EXPECT_EQ(w->get<MeshRenderer>()->material.texture, anim->_diffuseTexture[0]);
    const glm::vec3 centre = w->transform().position();
    const glm::vec3 scale = w->transform().lossyScale();
    const float half = std::min(scale.x, scale.z) / 2;
    // The search is a square box: its corners stay inside the narrower side.
    EXPECT_FALSE(nav.samplePosition(centre, half * 0.6f).has_value());
    const std::vector<glm::vec3> way = nav.findPath(rally, centre);
    if (!way.empty()) {
      EXPECT_GT(glm::distance(way.back(), centre), half * 0.9f);
    }
    for (Object* o : standing) {
      const glm::vec3 local = w->transform().inverseTransformPoint(o->transform().position());
      EXPECT_FALSE(std::abs(local.x) < 0.5f && std::abs(local.z) < 0.5f)
          << o->name() << " stands in the water";
    }
  }
}

// The maps with hills: each mound is cut out of the navigation mesh, bare of
// trees and mines, and a unit at its foot walks round it to the other side.
TEST_P(LevelMaps, ItsHillsAreOffTheNavigationMeshAndUnitsWalkRoundThem) {
  const std::vector<int> withHills = {2, 4, 5, 6, 7, 9, 10, 12, 13, 15};
  std::vector<Object*> hills;
  for (Object* root : h_.world().roots())
    if (root && root->name() == "Colline") hills.push_back(root);
  EXPECT_EQ(!hills.empty(), std::count(withHills.begin(), withHills.end(), GetParam()) == 1);
  h_.step();
  std::vector<Object*> standing = h_.world().findAllWithTag("Arbres");
  for (Object* root : h_.world().roots())
    if (root && root->name() == "Mine") standing.push_back(root);
  Navigation& nav = Navigation::of(h_.world());
  for (Object* hill : hills) {
    const Transform& t = hill->transform();
    SCOPED_TRACE(t.position().x);
    // The model is 20 across: its foot lies within 10 of its centre, scaled.
    const glm::vec3 scale = t.lossyScale();
    EXPECT_FALSE(nav.samplePosition(t.position(), std::min(scale.x, scale.z) * 4).has_value());
    for (Object* o : standing) {
      const glm::vec3 local = t.inverseTransformPoint(o->transform().position());
      EXPECT_FALSE(std::abs(local.x) < 9 && std::abs(local.z) < 9) << o->name() << " on the hill";
    }
    const auto from = nav.samplePosition(t.transformPoint({-13, 0, 0}), 4);
    const auto to = nav.samplePosition(t.transformPoint({13, 0, 0}), 4);
    ASSERT_TRUE(from && to);
    const std::vector<glm::vec3> way = nav.findPath(*from, *to);
    ASSERT_FALSE(way.empty());
    EXPECT_LT(glm::distance(way.back(), *to), 1.0f);
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) {
      length += glm::distance(way[i - 1], way[i]);
      const glm::vec3 local = t.inverseTransformPoint(way[i]);
      EXPECT_FALSE(std::abs(local.x) < 6 && std::abs(local.z) < 6) << "the way crosses the hill";
    }
    EXPECT_GT(length, glm::distance(*from, *to) * 1.1f);  // round it, not over it
  }
}

TEST_P(LevelMaps, PlaysAMinuteWithBothSidesAndNoError) {
  h_.runSeconds(60);
  EXPECT_GT(GestionJeu::nbPersoEquipe1, 0);
  EXPECT_GT(GestionJeu::nbPersoEquipe2, 0);
  EXPECT_GT(GestionJeu::nbBatimentEquipe1, 0);
  EXPECT_GT(GestionJeu::nbBatimentEquipe2, 0);
  for (const std::string& line : log_.lines())
    if (!quietLine(line)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelMaps, ::testing::Range(1, 16),
                         [](const auto& info) { return "Niveau" + std::to_string(info.param); });

// The first level hides a group of Warriors that the tutorial reveals when it
// teaches the selection rectangle; a player past that step finds them there.
TEST(TutorialGroup, LevelOneRevealsItsHiddenWarriorsToAPlayerPastTheRectangleStep) {
  for (int32_t step : {0, 6}) {
    SCOPED_TRACE(step);
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 1;
    StoredData::tutorial = step;
    Harness h{30};
    h.load("Niveau1");
    h.runSeconds(1);
    Object* group = nullptr;
    for (Object* root : h.world().roots())
      if (root && root->name() == "Equipe1Tutorial") group = root;
    const int before = step > 5 ? 3 : 0;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->children().size(), 3u);
    EXPECT_EQ(group->activeSelf(), step > 5);
    EXPECT_EQ(GestionJeu::nbPersoEquipe1, 5 + before);  // 3 Peons and 2 Warriors beside
  }
}

struct Village {
  const char* scene;
  int32_t niveau;
  bool enemy;  // an enemy camp to attack
};

class Villages : public ::testing::TestWithParam<Village> {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = GetParam().niveau;
    h_.load(GetParam().scene);
  }

  LogCapture log_;
  Harness h_{30};
};

TEST_P(Villages, HoldWhatTheMatchManagerLooksUpAndTheirOwnButtons) {
  expectWhatTheManagerLooksUp(h_);
  Object* canvas = h_.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->find("ButtonReturn"), nullptr);
  EXPECT_EQ(canvas->find("ButtonAttack") != nullptr, !GetParam().enemy);
  EXPECT_EQ(canvas->find("VillageName/Cadre/NomVillage/Texte") != nullptr, !GetParam().enemy);
  EXPECT_EQ(h_.find("QG-Enemy") != nullptr, GetParam().enemy);
}

TEST_P(Villages, PlayAMinuteWithTheirTroopsAndNoError) {
  h_.runSeconds(60);
  EXPECT_GT(GestionJeu::nbPersoEquipe1, 0);
  EXPECT_GT(GestionJeu::nbBatimentEquipe1, 0);
  if (GetParam().enemy) {
    EXPECT_GT(GestionJeu::nbPersoEquipe2, 0);
    EXPECT_GT(GestionJeu::nbBatimentEquipe2, 0);
  }
  EXPECT_EQ(GestionJeu::fin, 0);  // a village never ends by counts
  for (const std::string& line : log_.lines())
    if (!quietLine(line)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Both, Villages,
                         ::testing::Values(Village{"Village", 100, false},
                                           Village{"VillageEnemy", 101, true}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace eng::test
