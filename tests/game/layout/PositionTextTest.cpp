// The counter and label texts of the screens: what each type shows, how a
// tally climbs, the fixed texts and fonts of each language, the Russian size
// on screens of several sizes, the training times and the slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/layout/positionText.h"
#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace {

// A screen canvas with one text element carrying a positionText.
class PositionText : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size is shared by the whole program and some tests resize it, so the old one is
    // kept here and put back in TearDown.
    saved_ = eng::screen();
    GestionJeu::ResetPartie();
    MatchState::langue = 0;
    SoundManager::askScore = false;
    canvas_ = &h_.world().create("Canvas");
    canvas_->add<eng::Canvas>();
  }
  void TearDown() override { eng::screen() = saved_; }

  // An element of this type; the scene's text "-" and font size 20.
  positionText& element(int32_t type, bool changePolice = false, int32_t taillePolice = 20) {
    // The element is complete before its first frame. The text "-" serves as a marker: a test that
    // still reads it knows that nothing was written.
    eng::Object& o = h_.world().create("Label");
    o.setParent(canvas_);
    o.add<eng::RectTransform>();
    eng::Text& t = o.add<eng::Text>();
    t.text = "-";
    t.fontSize = 20;
    positionText& p = o.add<positionText>();
    p.type = type;
    p.changePolice = changePolice;
    p.taillePolice = taillePolice;
    return p;
  }
  static eng::Text& text(positionText& p) { return *p.object().get<eng::Text>(); }
  static void resize(int w, int h) {
    eng::screen().width = w;
    eng::screen().height = h;
  }

  // Fifty frames a second; the slide test counts on it for its step of 6 units a frame.
  eng::test::Harness h_{50};
  eng::Screen saved_;
  eng::Object* canvas_ = nullptr;
};

TEST(RussianSize, ThePixelRuleScalesTheBaseByTheHeightTwice) {
  // The rows fit base x height / 240: 20 at 960 high gives 80, and 11 at 700 high gives 32.08, cut
  // to 32.
  struct Case {
    int32_t height, base, pixels;
  } cases[] = {{960, 20, 80}, {480, 20, 40}, {1080, 20, 90}, {720, 15, 45}, {700, 11, 32}};
  for (const Case& c : cases)
    EXPECT_EQ(positionText::russianPixelSize(c.height, c.base), c.pixels)
        << c.height << " high, base " << c.base;
}

TEST(RussianSize, OnTheCanvasARussianTextIsAsLargeAsTheOthersOnEveryScreen) {
  struct Case {
    int width, height, base;
  } cases[] = {{800, 480, 20},  {1920, 1080, 20}, {1600, 960, 20},
               {1024, 768, 20}, {1366, 768, 15},  {2400, 1080, 12}};
  for (const Case& c : cases) {
    // The smaller ratio to the 800x480 reference wins: 1024x768 gives 1.28 from its width,
    // 2400x1080 gives 2.25 from its height. The font size must come out as the base in both cases.
    const float scale = std::min(c.width / 800.0f, c.height / 480.0f);
    const int32_t size = positionText::russianFontSize(c.height, c.base, scale);
    EXPECT_EQ(size, c.base) << c.width << "x" << c.height;
    // Drawn at size x scale pixels, the same as a Latin text of the base size.
    EXPECT_FLOAT_EQ(size * scale, c.base * scale);
  }
}

TEST_F(PositionText, RussianTakesTheCyrillicFontAtTheBaseSizeOnTwoScreens) {
  MatchState::langue = 2;
  for (auto [w, hgt] : {std::pair{1600, 960}, std::pair{1920, 1080}}) {
    resize(w, hgt);
    // A new element is made after each resize, so its start sees the new screen. Its size of 18
    // differs from the scene's 20, which shows that taillePolice was taken.
    positionText& p = element(101, true, 18);
    h_.step();
    EXPECT_EQ(text(p).font, "Fonts/Cirilico");
    EXPECT_EQ(text(p).fontSize, 18) << w << "x" << hgt << ": the canvas scales it once";
    EXPECT_EQ(text(p).text, "OPTSII");
  }
}

TEST_F(PositionText, TheFixedTextsInEachLanguageAndOtherLanguagesAsEnglish) {
  struct Case {
    int32_t langue;
    const char* texts[3];  // types 100, 101, 102
    const char* font;
    // Russian takes the 30 passed as taillePolice; the other languages keep the 20 the scene gave,
    // even with changePolice set.
    int32_t size;
  } cases[] = {
      {0, {"LOADING..", "SETTINGS", "LOADING..."}, "Fonts/ObelixProB-cyr", 20},
      {1, {"CHARGEMENT..", "OPTIONS", "CHARGEMENT..."}, "Fonts/ObelixProB-cyr", 20},
      {2, {"ZAGRUZKA..", "OPTSII", "ZAGRUZKA..."}, "Fonts/Cirilico", 30},
      {3, {"CARGANDO..", "OPCIONES", "CARGANDO..."}, "Fonts/ObelixProB-cyr", 20},
      {7, {"LOADING..", "SETTINGS", "LOADING..."}, "Fonts/ObelixProB-cyr", 20},
      {-1, {"LOADING..", "SETTINGS", "LOADING..."}, "Fonts/ObelixProB-cyr", 20},
  };
  for (const Case& c : cases) {
    // The language is set before the elements exist, so their first frame already uses it.
    // Elements of earlier rows stay on the canvas, but the checks read those in made.
    MatchState::langue = c.langue;
    std::vector<positionText*> made;
    for (int32_t type : {100, 101, 102}) {
      made.push_back(&element(type, true, 30));
      // A font name that belongs to no language, so an element whose font was left alone would
      // fail the check.
      text(*made.back()).font = "Scene/Font";
    }
    h_.step();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("langue " + std::to_string(c.langue) + ", type " + std::to_string(100 + i));
      EXPECT_EQ(text(*made[i]).text, c.texts[i]);
      EXPECT_EQ(text(*made[i]).font, c.font);
      EXPECT_EQ(text(*made[i]).fontSize, c.size);
    }
  }
}

TEST_F(PositionText, WithoutChangePoliceTheSceneFontStays) {
  MatchState::langue = 2;
  // Without changePolice the text is still translated, while the font and the size stay as the
  // scene set them.
  positionText& p = element(100, false);
  text(p).font = "Scene/Font";
  h_.step();
  EXPECT_EQ(text(p).text, "ZAGRUZKA..");
  EXPECT_EQ(text(p).font, "Scene/Font");
  EXPECT_EQ(text(p).fontSize, 20);
}

TEST_F(PositionText, AChangeOfLanguageWhileRunningRewritesTheStartTextAndFont) {
  positionText& label = element(102, true, 20);
  // A counter stands beside the label because a change of language must give it the new font
  // without putting its start text back over the value.
  positionText& gold = element(1, true, 20);
  h_.step();
  EXPECT_EQ(text(label).text, "LOADING...");
  GestionJeu::ressourceOR = 75;
  // The counter has to show 75 before the language changes, or the check below could not tell a
  // kept value from a fresh one.
  h_.step();
  MatchState::langue = 2;
  h_.step();
  EXPECT_EQ(text(label).text, "ZAGRUZKA...");
  EXPECT_EQ(text(label).font, "Fonts/Cirilico");
  EXPECT_EQ(text(gold).text, "75") << "a counter keeps its value";
  EXPECT_EQ(text(gold).font, "Fonts/Cirilico");
  MatchState::langue = 1;
  h_.step();
  EXPECT_EQ(text(label).text, "CHARGEMENT...");
  EXPECT_EQ(text(label).font, "Fonts/ObelixProB-cyr");
  EXPECT_EQ(text(label).fontSize, 20) << "back at the scene's size";
}

TEST_F(PositionText, ScoreRisesByAHundredAFrameWithATickEachStep) {
  positionText& p = element(5);
  h_.step();
  EXPECT_EQ(text(p).text, "score : 0");
  EXPECT_FALSE(SoundManager::askScore);
  GestionJeu::score = 250;
  // The shown score climbs by 100 and is held at the real one: 250 is reached as 100, 200, 250 and
  // does not overshoot to 300.
  for (const char* want : {"score : 100", "score : 200", "score : 250"}) {
    // askScore is a request that stays set, so it is cleared before each frame; otherwise the
    // first tick would answer for the later ones.
    SoundManager::askScore = false;
    h_.step();
    EXPECT_EQ(text(p).text, want);
    EXPECT_TRUE(SoundManager::askScore) << want;
  }
  SoundManager::askScore = false;
  h_.step();
  EXPECT_EQ(text(p).text, "score : 250");
  EXPECT_FALSE(SoundManager::askScore) << "no tick once caught up";
}

TEST_F(PositionText, ALowerScoreShowsAtOnceWithoutATick) {
  positionText& p = element(5);
  // A score of 100 is reached in one step, so the display has caught up before the score drops.
  GestionJeu::score = 100;
  h_.step();
  EXPECT_EQ(text(p).text, "score : 100");
  GestionJeu::score = 40;  // a unit of the player died
  // The rise to 100 raised this flag, so it has to be cleared before the fall can be shown to be
  // silent.
  SoundManager::askScore = false;
  h_.step();
  EXPECT_EQ(text(p).text, "score : 40");
  EXPECT_FALSE(SoundManager::askScore);
}

TEST_F(PositionText, EndOfMatchTalliesClimbOneAFrame) {
  positionText& killed = element(6);
  positionText& lost = element(7);
  GestionJeu::unitsKilled = 3;
  GestionJeu::unitsLost = 1;
  h_.step();
  EXPECT_EQ(text(killed).text, "ENEMIES KILLED : 1");
  EXPECT_EQ(text(lost).text, "UNITS LOST : 1");
  h_.step();
  EXPECT_EQ(text(killed).text, "ENEMIES KILLED : 2");
  // Three more frames where one is enough: a tally that has reached its value, 3 killed and 1
  // lost, must stay there.
  h_.step(3);
  EXPECT_EQ(text(killed).text, "ENEMIES KILLED : 3");
  EXPECT_EQ(text(lost).text, "UNITS LOST : 1");
}

TEST_F(PositionText, CountersShowTheirFieldFromTheFirstFrame) {
  struct Case {
    int32_t type;
    // A pointer to the static field, so that one loop can set twelve different counters before the
    // elements start. The rows with 0 prove that the first frame writes even a value that never
    // changed.
    int32_t* field;
    int32_t set;
    const char* shows;
  } cases[] = {
      {1, &GestionJeu::ressourceOR, 0, "0"},     {2, &GestionJeu::ressourceBOIS, 50, "50"},
      {3, &GestionJeu::ressourcePIERRE, 7, "7"}, {10, &GestionJeu::nbPeon, 2, "2"},
      {13, &GestionJeu::nbBrut, 1, "1"},         {18, &GestionJeu::nbKaz, 4, "4"},
      {1001, &GestionJeu::sawmill, 1, "1/1"},    {1003, &GestionJeu::forge, 0, "0/1"},
      {1004, &GestionJeu::chaudron, 1, "1/1"},   {4, &GestionJeu::nbPersoEquipe1, 3, "3/5"},
      {1000, &GestionJeu::nbHute, 2, "2/8"},     {1002, &GestionJeu::nbTower, 1, "1/10"},
  };
  // The population row reads this cap and shows "3/5". The huts and towers show caps of 8 and 10
  // that this test does not set.
  GestionJeu::nbPersoMaxi = 5;
  std::vector<positionText*> made;
  for (const Case& c : cases) {
    *c.field = c.set;
    made.push_back(&element(c.type));
  }
  h_.step();
  for (size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(text(*made[i]).text, cases[i].shows) << "type " << cases[i].type;
}

TEST_F(PositionText, HutsAndTowersShowTheirCountAtStartAndFollowTheCountOnly) {
  GestionJeu::nbHute = 1;
  positionText& huts = element(1000);
  h_.step();
  EXPECT_EQ(text(huts).text, "1/8");
  GestionJeu::nbHuteMaxi = 9;
  h_.step();
  EXPECT_EQ(text(huts).text, "1/8") << "the cap alone does not rewrite it";
  // The new count brings the changed cap along: the text goes from "1/8" straight to "2/9".
  GestionJeu::nbHute = 2;
  h_.step();
  EXPECT_EQ(text(huts).text, "2/9");
}

TEST_F(PositionText, PopulationFollowsEitherSide) {
  positionText& p = element(4);
  GestionJeu::nbPersoEquipe1 = 2;
  GestionJeu::nbPersoMaxi = 5;
  h_.step();
  EXPECT_EQ(text(p).text, "2/5");
  // The population text differs from the huts: a new cap alone is enough to rewrite it.
  GestionJeu::nbPersoMaxi = 10;
  h_.step();
  EXPECT_EQ(text(p).text, "2/10");
}

TEST(TrainingSeconds, TicksLeftCountFiveASecondRoundedUp) {
  // An entry goes at the tick that takes it below 0: t ticks left means t + 1 ticks.
  struct Case {
    // With t + 1 ticks at five a second, 4 left means 5 ticks and 1 second, while 5 left means 6
    // ticks, 1.2 seconds, shown as 2. Even -1, with no tick to go, shows 1.
    int32_t ticks, seconds;
  } cases[] = {{0, 1}, {3, 1}, {4, 1}, {5, 2}, {15, 4}, {44, 9}, {45, 10}, {119, 24}, {-1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(positionText::secondsLeft(c.ticks), c.seconds) << c.ticks << " ticks";
}

TEST_F(PositionText, ATrainingTimeShowsTheFullTimeUntilItsKindHeadsTheQueue) {
  positionText& brut = element(23);
  GestionJeu::nbWarrior = 1;
  GestionJeu::nbBrut = 1;
  // The type is 20 plus the kind, so type 23 shows kind 3, which waits here behind kind 1. A
  // waiting kind reads "10s", a running one "10 sec", so the wording tells the two apart.
  GestionJeu::listEntraintement = {{1, 0, 30, 30}, {3, 0, 45, 45}};
  h_.step();
  EXPECT_EQ(text(brut).text, "10s") << "a Warrior heads the queue";
  GestionJeu::listEntraintement.erase(GestionJeu::listEntraintement.begin());
  GestionJeu::nbWarrior = 0;
  h_.step();
  EXPECT_EQ(text(brut).text, "10 sec") << "46 ticks of 0.2 s";
  // Three ticks left are four ticks to go, 0.8 seconds, rounded up to 1.
  GestionJeu::listEntraintement.front().tempsEntraintement = 3;
  h_.step();
  EXPECT_EQ(text(brut).text, "1 sec");
}

TEST_F(PositionText, EachKindsFullTime) {
  // The full times in ticks (15, 30, 30, 45, 60, 125, 30, 120, 120) as seconds.
  const char* full[] = {"4s", "7s", "7s", "10s", "13s", "26s", "7s", "25s", "25s"};
  std::vector<positionText*> made;
  for (int32_t kind = 0; kind < 9; ++kind) made.push_back(&element(20 + kind));
  // A queued kind whose count is still 0 shows its full time too.
  GestionJeu::listEntraintement = {{5, 0, 120, 120}};
  h_.step();
  // Kind 5 heads the queue with 120 ticks left, which would read "25 sec" if its countdown were
  // shown; "26s" proves that the full time was used.
  for (int32_t kind = 0; kind < 9; ++kind)
    EXPECT_EQ(text(*made[kind]).text, full[kind]) << "kind " << kind;
}

TEST_F(PositionText, OtherTypesKeepTheSceneText) {
  positionText& p = element(42);
  GestionJeu::ressourceOR = 500;
  h_.step(2);
  EXPECT_EQ(text(p).text, "-");
}

TEST_F(PositionText, TheSlideComesInFromTheRightAndStopsAtItsTarget) {
  resize(1600, 960);
  positionText& p = element(1);
  // posX and posY are in units of the 800x480 reference, so at 1600x960 the expected screen
  // position is twice as large.
  p.bouger = true;
  p.posX = 100;
  p.posY = 240;
  auto& rt = *p.object().get<eng::RectTransform>();
  h_.step();  // 50 frames a second: 6 reference units a frame
  // The slide starts at 600, beyond posX, and one frame takes 6 off it.
  EXPECT_FLOAT_EQ(p.posXDefil, 594);
  ASSERT_TRUE(rt.screenPosition());
  EXPECT_NEAR(rt.screenPosition()->x, 594 * 2, 1e-2);
  EXPECT_NEAR(rt.screenPosition()->y, 480, 1e-2);
  // Two seconds are 100 frames, more than the 83 needed from 594. The slide goes by whole steps,
  // from 102 to 96, and stops at the first value not above 100, hence a range below and no exact
  // target.
  h_.runSeconds(2);
  EXPECT_LE(p.posXDefil, 100);
  EXPECT_GT(p.posXDefil, 94);
  const float stopped = p.posXDefil;
  h_.step(5);
  EXPECT_EQ(p.posXDefil, stopped);
}

}  // namespace
