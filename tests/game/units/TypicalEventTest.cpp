// An enemy Warrior walks into reach of a player's Archer that the camera does
// not see: the Archer finds it through the proximity worker, shoots arrows
// from its own template, and the Warrior's death is counted and leaves its
// team's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

bool inTeam(SharedList<Equipe>& team, int32_t id) {
  const std::vector<Equipe> entries = team.snapshot();
  return std::any_of(entries.begin(), entries.end(), [id](const Equipe& e) { return e.ID == id; });
}

TEST(TypicalEvent, AnArcherOutOfViewKillsAWarriorThatWalksIntoReach) {
  eng::test::Harness h;
  h.load("ArcherOutOfView");
  ControlObjHandler* archer = h.component<ControlObjHandler>("Archer");
  ControlObjHandler* warrior = h.component<ControlObjHandler>("Warrior");
  ASSERT_TRUE(archer && warrior);
  eng::Ref<eng::Object> warriorObject(&warrior->object());
  h.step(10);  // both registered under their new names
  const int32_t warriorId = warrior->ID;
  ASSERT_EQ(warrior->object().name(), "Player2" + std::to_string(warriorId));
  ASSERT_TRUE(inTeam(GestionJeu::Equipe2New, warriorId));
  SoundManager::askBow = false;

  warrior->allerVers({0, 0, 16});  // into the Archer's reach, out of its own
  bool arrowSeen = false, bowRequested = false, culledWhileShooting = false;
  for (int frame = 0; frame < 60 * 40 && warriorObject; ++frame) {
    h.step();
    arrowSeen = arrowSeen || h.find("Fleche1-1") != nullptr;
    bowRequested = bowRequested || SoundManager::askBow;
    if (archer->mode == Mode::Attack && archer->_animation)
      culledWhileShooting = culledWhileShooting || archer->_animation->culled();
  }

  EXPECT_FALSE(warriorObject) << "the Warrior is still standing";
  EXPECT_TRUE(arrowSeen) << "no arrow from PrefabsPerso/Fleche1-1 flew";
  EXPECT_TRUE(bowRequested);
  EXPECT_TRUE(culledWhileShooting) << "the camera was meant not to see the Archer";
  EXPECT_EQ(GestionJeu::unitsKilled, 1);
  EXPECT_EQ(GestionJeu::unitsLost, 0);
  EXPECT_FALSE(inTeam(GestionJeu::Equipe2New, warriorId));
  EXPECT_GT(archer->vie, 0);
}

}  // namespace
