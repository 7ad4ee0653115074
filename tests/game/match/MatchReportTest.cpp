/*
 * Checks the text matchReport() builds from a world, the static match state and the stored
 * progress. One test compares the whole line, so a change to a key, its order or its number format
 * fails here; the other checks where the time starts.
 */
#include "game/match/MatchReport.h"

#include <gtest/gtest.h>

#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace {

// The report is one line with every key in its place: scripts compare it as text.
TEST(MatchReport, IsOneLineWithEveryKeyInOrder) {
  eng::test::Harness h;
  h.load("MatchManager");
  h.runSeconds(1.5);
  h.world().time().setTimeScale(0.5f);
  h.runSeconds(1);  // scaled game time: half of it counts
  // The values are set after the last frame, so no update can change them before the report reads
  // them. The expected time is 1.5 + 1 × 0.5 = 2.0.
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 3;
  GestionJeu::fin = -1;
  GestionJeu::ressourceOR = 120;
  GestionJeu::ressourceBOIS = 30;
  GestionJeu::score = 999;
  GestionJeu::unitsKilled = 4;
  GestionJeu::unitsLost = 5;
  GestionJeu::nbPersoEquipe1 = 6;
  GestionJeu::nbPersoEquipe2 = 7;
  GestionJeu::nbBatimentEquipe1 = 8;
  GestionJeu::nbBatimentEquipe2 = 9;
  StoredData::maxLevel = 4;
  StoredData::tutorial = 13;

  EXPECT_EQ(
      matchReport(h.world()),
      R"({"scene":"MatchManager","niveau":3,"fin":-1,"time":2.0,"gold":120,"wood":30,"score":999,)"
      R"("unitsKilled":4,"unitsLost":5,"nbPersoEquipe1":6,"nbPersoEquipe2":7,)"
      R"("nbBatimentEquipe1":8,"nbBatimentEquipe2":9,"maxLevel":4,"tutorial":13})");
}

TEST(MatchReport, TimeCountsFromTheSceneLoad) {
  eng::test::Harness h;
  h.runSeconds(2);
  h.load("MatchManager");
  h.runSeconds(0.25);
  const std::string report = matchReport(h.world());
  // The comma in the pattern ends the number, so neither 2.25 nor 0.251 would match.
  EXPECT_NE(report.find(R"("time":0.25,)"), std::string::npos) << report;
}

}  // namespace
