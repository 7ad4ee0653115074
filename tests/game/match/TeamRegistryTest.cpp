/*
 * Pins down how the two team lists of GestionJeu react to adding, refreshing and deleting by team
 * number and identifier. The tests change the lists through the static methods, then compare them
 * as text made by entries(), so order, position and active flag are checked together. The lists
 * are static and outlive a test, so the fixture resets the match before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/match/GestionJeu.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A registry as readable text, one "ID@(x,y,z)" per entry, "off" when inactive.
std::vector<std::string> entries(const SharedList<Equipe>& team) {
  // Works on a snapshot, so the list is not held while the text is built. %g prints whole
  // coordinates without decimals, which gives "5@(1,2,3)".
  std::vector<std::string> out;
  for (const Equipe& e : team.snapshot()) {
    char text[96];
    std::snprintf(text, sizeof text, "%d@(%g,%g,%g)%s", e.ID, e.position.x, e.position.y,
                  e.position.z, e.actif ? "" : "off");
    out.emplace_back(text);
  }
  return out;
}

class TeamRegistry : public ::testing::Test {
 protected:
  // Besides emptying both lists, the reset sets the copied sizes to -1, which the last test relies
  // on.
  void SetUp() override { GestionJeu::ResetPartie(); }
};

TEST_F(TeamRegistry, DeletingAnUnregisteredIdentifierChangesNothing) {
  GestionJeu::addToTeam(1, 5, {1, 2, 3});
  GestionJeu::addToTeam(1, 7, {4, 5, 6});

  // The position passed is that of entry 5, yet nothing goes: the identifier decides, not the
  // place.
  GestionJeu::deleteFromTeam(1, 9, {1, 2, 3});
  GestionJeu::deleteFromTeam(2, 5, {1, 2, 3});  // registered, but in the other team

  EXPECT_THAT(entries(GestionJeu::Equipe1New), ElementsAre("5@(1,2,3)", "7@(4,5,6)"));
  EXPECT_THAT(entries(GestionJeu::Equipe2New), IsEmpty());
}

TEST_F(TeamRegistry, RefreshOfAnUnregisteredIdentifierChangesNothing) {
  GestionJeu::addToTeam(2, 5, {1, 2, 3});

  GestionJeu::refreshTeam(2, 9, {0, 0, 0});
  GestionJeu::refreshTeam(1, 5, {0, 0, 0});

  EXPECT_THAT(entries(GestionJeu::Equipe2New), ElementsAre("5@(1,2,3)"));
  EXPECT_THAT(entries(GestionJeu::Equipe1New), IsEmpty());
}

// Duplicates are allowed; refresh and delete only ever see the first of them.
TEST_F(TeamRegistry, DuplicateIdentifierActsOnTheFirstEntryOnly) {
  // Holds references to the static lists, so the same steps run once for each team and also watch
  // the list that must stay empty.
  struct Case {
    int32_t team;
    SharedList<Equipe>& list;
    SharedList<Equipe>& other;
  };
  for (const Case& c : {Case{1, GestionJeu::Equipe1New, GestionJeu::Equipe2New},
                        Case{2, GestionJeu::Equipe2New, GestionJeu::Equipe1New}}) {
    SCOPED_TRACE("team " + std::to_string(c.team));
    // Needed on the second pass: unit 6 is still in team 1 from the first, and that list is now
    // the other one.
    GestionJeu::ResetPartie();
    GestionJeu::addToTeam(c.team, 5, {1, 0, 1});
    GestionJeu::addToTeam(c.team, 6, {2, 0, 2});
    GestionJeu::addToTeam(c.team, 5, {3, 0, 3});
    EXPECT_THAT(entries(c.list), ElementsAre("5@(1,0,1)", "6@(2,0,2)", "5@(3,0,3)"));

    GestionJeu::refreshTeam(c.team, 5, {9, 8, 7});
    EXPECT_THAT(entries(c.list), ElementsAre("5@(9,8,7)", "6@(2,0,2)", "5@(3,0,3)"));

    // The entry now stands at (9,8,7) and is deleted with (0,0,0), so the position need not match.
    GestionJeu::deleteFromTeam(c.team, 5, {0, 0, 0});
    EXPECT_THAT(entries(c.list), ElementsAre("6@(2,0,2)", "5@(3,0,3)"));

    GestionJeu::deleteFromTeam(c.team, 5, {0, 0, 0});
    GestionJeu::deleteFromTeam(c.team, 5, {0, 0, 0});  // none left: nothing happens
    EXPECT_THAT(entries(c.list), ElementsAre("6@(2,0,2)"));
    EXPECT_THAT(entries(c.other), IsEmpty());
  }
}

TEST_F(TeamRegistry, TeamNumbersOtherThanOneAndTwoDoNothing) {
  GestionJeu::addToTeam(1, 5, {1, 1, 1});
  GestionJeu::addToTeam(2, 5, {2, 2, 2});

  // Identifier 8 is new, so a wrong add would show, and 5 is in both teams, so a refresh or delete
  // that fell through to either list would show too.
  for (int32_t team : {0, -1, 3, 12}) {
    SCOPED_TRACE("team " + std::to_string(team));
    GestionJeu::addToTeam(team, 8, {0, 0, 0});
    GestionJeu::refreshTeam(team, 5, {0, 0, 0});
    GestionJeu::deleteFromTeam(team, 5, {0, 0, 0});

    EXPECT_THAT(entries(GestionJeu::Equipe1New), ElementsAre("5@(1,1,1)"));
    EXPECT_THAT(entries(GestionJeu::Equipe2New), ElementsAre("5@(2,2,2)"));
  }
}

TEST_F(TeamRegistry, SizesReadMinusOneUntilCopied) {
  EXPECT_EQ(GestionJeu::recupNbEquipe1(), -1);
  EXPECT_EQ(GestionJeu::recupNbEquipe2(), -1);

  // The sizes are set by hand here; 0 is a real size, an empty team, and must not be confused with
  // the -1 that means not copied yet.
  GestionJeu::nbEquipe1 = 3;
  GestionJeu::nbEquipe2 = 0;
  EXPECT_EQ(GestionJeu::recupNbEquipe1(), 3);
  EXPECT_EQ(GestionJeu::recupNbEquipe2(), 0);
}

}  // namespace
