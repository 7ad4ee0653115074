// A unit's start and first frame: its name and team entry, the counters and
// score it adds and gives back once at death, the rally point, the start cue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "tests/game/units/UnitArena.h"

namespace units_test {
namespace {

bool inTeam(SharedList<Equipe>& team, int32_t id) {
  const auto entries = team.snapshot();
  return std::any_of(entries.begin(), entries.end(), [id](const Equipe& e) { return e.ID == id; });
}

class UnitStart : public UnitArena {};

TEST_F(UnitStart, UnitsRegisterOnTheirFirstFrameUnderTheirSideAndIdentifier) {
  ControlObjHandler& mine = spawn("Warrior", {0, 0, 0}, 1);
  ControlObjHandler& theirs = spawn("Warrior", {10, 0, 0}, 2);
  EXPECT_TRUE(mine.init);
  h.step();
  EXPECT_FALSE(mine.init);
  EXPECT_FALSE(theirs.init);
  EXPECT_EQ(mine.ID, mine.instanceId());
  EXPECT_EQ(theirs.ID, theirs.instanceId());
  EXPECT_EQ(mine.object().name(), "Player1" + std::to_string(mine.ID));
  EXPECT_EQ(theirs.object().name(), "Player2" + std::to_string(theirs.ID));
  EXPECT_EQ(h.find("Player2" + std::to_string(theirs.ID)), &theirs.object());
  EXPECT_TRUE(inTeam(GestionJeu::Equipe1New, mine.ID));
  EXPECT_TRUE(inTeam(GestionJeu::Equipe2New, theirs.ID));
  EXPECT_FALSE(inTeam(GestionJeu::Equipe1New, theirs.ID));
  // The life bar: the player's shows, the enemy's waits for a wound.
  ASSERT_TRUE(mine.myImgLife);
  EXPECT_TRUE(mine.myImgLife->activeSelf());
  EXPECT_FALSE(theirs.myImgLife->activeSelf());
  EXPECT_EQ(mine.myImgLife->parent(), h.find("Canvas3D"));
  theirs.attaquer1(40);
  h.step();
  EXPECT_TRUE(theirs.myImgLife->activeSelf());
  EXPECT_FLOAT_EQ(theirs.imgLife->transform().localScale().x, 0.6f);
}

// Score and kind counters move at start, the player's team count on the first
// frame, the enemy's at start; each goes back down once at death.
TEST_F(UnitStart, CountersAndScoreRiseWithTheUnitAndFallOnceAtItsDeath) {
  struct Case {
    const char* kind;
    int team;
    int32_t* counter;
    int score;
  } cases[] = {
      {"Warrior", 1, &GestionJeu::nbWarriorActif, 200},
      {"Archer", 1, &GestionJeu::nbArcherActif, 160},
      {"Mage", 1, &GestionJeu::nbMageActif, 500},
      {"Unit", 1, &GestionJeu::nbPeonActif, 100},
      {"Helicopter", 1, nullptr, 0},  // untrained kinds count for nothing
      {"Warrior", 2, &GestionJeu::nbWarriorActif, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " of team " + std::to_string(c.team));
    const int score = GestionJeu::score, lost = GestionJeu::unitsLost;
    const int killed = GestionJeu::unitsKilled, one = GestionJeu::nbPersoEquipe1;
    const int two = GestionJeu::nbPersoEquipe2, counted = c.counter ? *c.counter : 0;
    ControlObjHandler& u = spawn(c.kind, {0, 0, 0}, c.team);
    h.step();
    const bool player = c.team == 1;
    EXPECT_EQ(GestionJeu::score, score + c.score);
    if (c.counter) {
      EXPECT_EQ(*c.counter, counted + (player ? 1 : 0));
    }
    EXPECT_EQ(GestionJeu::nbPersoEquipe1, one + (player ? 1 : 0));
    EXPECT_EQ(GestionJeu::nbPersoEquipe2, two + (player ? 0 : 1));

    const eng::Ref<eng::Object> obj = &u.object();
    u.vie = 0;
    h.step();  // destroyed by its own loop, handled at the end of the frame
    EXPECT_FALSE(obj);
    EXPECT_EQ(GestionJeu::score, score);
    if (c.counter) {
      EXPECT_EQ(*c.counter, counted);
    }
    EXPECT_EQ(GestionJeu::nbPersoEquipe1, one);
    EXPECT_EQ(GestionJeu::nbPersoEquipe2, two);
    EXPECT_EQ(GestionJeu::unitsLost, lost + (player ? 1 : 0));
    EXPECT_EQ(GestionJeu::unitsKilled, killed + (player ? 0 : 1));
    EXPECT_TRUE(SoundManager::askDead);
    SoundManager::askDead = false;
  }
  EXPECT_EQ(GestionJeu::Equipe1New.size(), 0u);
  EXPECT_EQ(GestionJeu::Equipe2New.size(), 0u);
}

TEST_F(UnitStart, TheDestructionHandlerRunTwiceCountsOnce) {
  ControlObjHandler& u = spawn("Warrior", {0, 0, 0}, 1);
  h.step();
  u.onDestroy();
  EXPECT_FALSE(u.actif);
  h.world().destroy(u.object());
  h.step();
  EXPECT_EQ(GestionJeu::nbPersoEquipe1, 0);
  EXPECT_EQ(GestionJeu::nbWarriorActif, 0);
  EXPECT_EQ(GestionJeu::score, 0);
  EXPECT_EQ(GestionJeu::unitsLost, 1);
}

// A unit that dies before its first frame never joined its team: the team's
// count must not go below the units alive.
TEST_F(UnitStart, AUnitDeadBeforeItsFirstFrameLeavesTheTeamCountsAsTheyWere) {
  ControlObjHandler& early = spawn("Warrior", {0, 0, 0}, 1);
  early.vie = 0;  // dead before its first frame
  h.step(2);
  EXPECT_EQ(GestionJeu::nbPersoEquipe1, 0);
  EXPECT_EQ(GestionJeu::nbWarriorActif, 0);
  EXPECT_EQ(GestionJeu::score, 0);
  EXPECT_EQ(GestionJeu::unitsLost, 1);
}

TEST_F(UnitStart, TheRallyPointFillsRowsOfTenAndStartsOverAfterEleven) {
  // The manager's start reads the rally origin from "ZonePerso".
  h.world().create("ZonePerso").transform().setPosition({-30.4f, 0, 20.6f});
  std::vector<ControlObjHandler*> units;
  for (int i = 0; i < 111; ++i) {
    ControlObjHandler& u = spawn("Unit", {-100, 0, -100}, 1);
    u.sorted = true;
    units.push_back(&u);
  }
  ControlObjHandler& enemy = spawn("Unit", {100, 0, 100}, 2);
  enemy.sorted = true;  // the enemy has no rally point outside an enemy village
  h.step();
  struct Row {
    int unit;
    float x, z;
  } rows[] = {{0, -30, 20}, {1, -23, 20},    {9, 33, 20},    {10, -30, 15},
              {19, 33, 15}, {100, -30, -30}, {109, 33, -30}, {110, -30, 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE("unit " + std::to_string(r.unit));
    const eng::NavMeshAgent* a = units[r.unit]->agent.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(units[r.unit]->mode, Mode::MoveToPosition);
    EXPECT_NEAR(a->destination().x, r.x, 0.05f);
    EXPECT_NEAR(a->destination().z, r.z, 0.05f);
  }
  EXPECT_EQ(enemy.mode, Mode::Idle);
  EXPECT_EQ(GestionJeu::posXPerso, -23);
  EXPECT_EQ(GestionJeu::posZPerso, 20);
}

TEST_F(UnitStart, OnlyUnitsMadeMoreThanThreeSecondsIntoTheLevelAnnounceThemselves) {
  spawn("Warrior", {0, 0, 0}, 1);
  spawn("Unit", {2, 0, 0}, 1);
  h.step();
  EXPECT_FALSE(SoundManager::askCreate);
  EXPECT_FALSE(SoundManager::askCreatePeon);
  h.runSeconds(3.0);
  spawn("Unit", {4, 0, 0}, 1);
  spawn("Warrior", {6, 0, 0}, 2);
  h.step();
  EXPECT_TRUE(SoundManager::askCreatePeon);
  EXPECT_FALSE(SoundManager::askCreate);
  spawn("Warrior", {8, 0, 0}, 1);
  h.step();
  EXPECT_TRUE(SoundManager::askCreate);
}

// Without the match's 3D canvas there is nothing to draw a bar on.
TEST_F(UnitStart, AUnitMakesItsLifeBarOnlyOnTheMatchCanvas) {
  h.world().destroy(*h.find("Canvas3D"));
  h.step();
  const size_t roots = h.world().roots().size();
  ControlObjHandler& u = spawn("Warrior", {0, 0, 0});
  h.step();
  EXPECT_FALSE(u.myImgLife);
  EXPECT_EQ(h.world().roots().size(), roots + 1);
  u.attaquer1(10);
  h.step(2);
  EXPECT_EQ(u.vie, 90);
}

}  // namespace
}  // namespace units_test
