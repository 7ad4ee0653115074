// The long press that becomes a rectangle, the rectangle's selection, taps
// that select, and the menu lock that empties the selection.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Graphics.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/SoundManager.h"
#include "game/match/MatchState.h"
#include "game/persistence/StoredData.h"
#include "tests/game/control/SelectionField.h"

namespace control_test {
namespace {

class TouchSelection : public SelectionField {
 protected:
  // Four Peons in a row, one more well apart.
  void SetUp() override {
    for (int i = 0; i < 4; ++i) row.push_back(&unit("PrefabsPerso/Peon", {392.0f + 5 * i, 0, 400}));
    apart = &unit("PrefabsPerso/Peon", {420, 0, 425});
  }

  // Corners of a rectangle around the row, from its top left.
  glm::vec2 topLeft() const { return screenOf({388, 0, 404}); }
  glm::vec2 bottomRight() const { return screenOf({411, 0, 396}); }

  std::vector<eng::Object*> row;
  eng::Object* apart = nullptr;
};

TEST_F(TouchSelection, ALongPressThenADragSelectsTheUnitsInsideAndTheMiddleOneBecomesTheTarget) {
  eng::screen().hasOnScreenKeyboard = true;  // a phone: no rectangle without the long press
  StoredData::tutorial = 6;
  SoundManager::askModeMultiSelect = false;
  const glm::vec2 from = topLeft(), to = bottomRight();

  eng::InputFeed::fingerDown(1, from);
  h.step(20);  // a third of a second: not yet
  EXPECT_FALSE(toggle().modeSelection);
  EXPECT_FALSE(SoundManager::askModeMultiSelect);
  h.step(12);
  EXPECT_TRUE(toggle().modeSelection);
  EXPECT_TRUE(SoundManager::askModeMultiSelect);
  EXPECT_EQ(StoredData::tutorial, 7);
  SoundManager::askModeMultiSelect = false;
  // The multi-selection marker shows where the press is held, then drifts off and hides.
  h.step();
  const eng::Object* multi = h.world().find("ZoneSelectionMultiple");
  ASSERT_NE(multi, nullptr);
  EXPECT_LT(glm::distance(multi->transform().position(), groundUnder(from)), 1.0f);
  h.step(30);  // held on: the cue is not asked again
  EXPECT_FALSE(SoundManager::askModeMultiSelect);
  EXPECT_EQ(h.world().find("ZoneSelectionMultiple"), nullptr);

  eng::Graphics::takeScreenLines();
  eng::InputFeed::fingerMoved(1, to);
  h.step();
  // Drawn as eight one-pixel red lines, two a side.
  const std::vector<eng::ScreenLine> lines = eng::Graphics::takeScreenLines();
  ASSERT_EQ(lines.size(), 8u);
  const float xS = from.x, yS = from.y, xE = to.x, yE = to.y;
  const auto near = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(near(lines[0].from, {xS, yS}));
  EXPECT_TRUE(near(lines[0].to, {xE, yS}));
  EXPECT_TRUE(near(lines[3].from, {xS + 1, yS - 1}));
  EXPECT_TRUE(near(lines[5].to, {xE, yE + 1}));
  EXPECT_TRUE(near(lines[7].from, {xE - 1, yS}));
  for (const eng::ScreenLine& l : lines) {
    EXPECT_EQ(l.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(l.width, 1.0f);
  }
  EXPECT_FALSE(toggle().isMovementAllowed());

  eng::InputFeed::fingerUp(1, to);
  h.step();
  EXPECT_EQ(selection(), row);
  for (eng::Object* u : row) EXPECT_TRUE(looksSelected(*u));
  EXPECT_FALSE(looksSelected(*apart));
  EXPECT_EQ(behaviour().getSelectedTarget().get(), row[2]);
  EXPECT_TRUE(record(*row[2]).isActiveTarget());
  EXPECT_EQ(StoredData::tutorial, 8);
  EXPECT_TRUE(toggle().isMovementAllowed());
}

TEST_F(TouchSelection, AFingerThatMovesFarOnBothAxesFirstNeverDrawsOneAxisAloneStillDoes) {
  eng::screen().hasOnScreenKeyboard = true;
  struct Case {
    float density;
    glm::vec2 earlyMove;  // pixels, in the first frames of the press
    bool draws;
  };
  // A tenth of the density on both axes cancels; 0 counts as 200 (a threshold of 20).
  const Case cases[] = {{160, {17, 17}, false},
                        {160, {15, 40}, true},
                        {160, {40, 0}, true},
                        {0, {19, 19}, true},
                        {0, {21, 21}, false}};
  for (const Case& c : cases) {
    eng::screen().density = c.density;
    toggle().onStart();  // reads the density
    const glm::vec2 from{100, 100};
    eng::InputFeed::fingerDown(1, from);
    h.step(2);
    eng::InputFeed::fingerMoved(1, from + c.earlyMove);
    h.step(2);
    eng::InputFeed::fingerMoved(1, from);  // back where it landed, then held
    h.step(40);
    EXPECT_EQ(toggle().modeSelection, c.draws) << c.density << " " << c.earlyMove.x;
    eng::InputFeed::fingerUp(1, from);
    h.step(30);
  }
}

TEST_F(TouchSelection, AnEmptyRectangleKeepsTheSelectionAndTheTutorialStep) {
  mouseRectangle(topLeft(), bottomRight());
  ASSERT_EQ(selection().size(), 4u);
  StoredData::tutorial = 7;
  h.step(30);
  mouseRectangle(screenOf({430, 0, 395}), screenOf({440, 0, 385}));
  EXPECT_EQ(selection(), row);
  EXPECT_EQ(StoredData::tutorial, 7);
}

TEST_F(TouchSelection, ADesktopPressDrawsAtOnceAndADragBothWaysSelectsTheSame) {
  mouseRectangle(bottomRight(), topLeft());
  EXPECT_EQ(selection(), row);
  h.step(30);
  MultiSelectToggle::ClearSelectedTargets();
  mouseRectangle(topLeft(), bottomRight());
  EXPECT_EQ(selection(), row);
}

TEST_F(TouchSelection, OnADesktopAFingerWaitsForTheLongPressAsOnAPhone) {
  ASSERT_FALSE(eng::screen().hasOnScreenKeyboard);
  const glm::vec2 from{100, 100};
  eng::InputFeed::fingerDown(1, from);
  h.step(20);
  EXPECT_FALSE(toggle().modeSelection);  // a drag now would pan
  h.step(12);
  EXPECT_TRUE(toggle().modeSelection);
  eng::InputFeed::fingerUp(1, from);
  h.step(30);
  // The mouse draws at once.
  in.mouseDrag(from, from, 2);
  h.step(2);
  EXPECT_TRUE(toggle().modeSelection);
}

TEST_F(TouchSelection, ATapSelectsAndOneThatMovedThirtyPixelsNeitherSelectsNorDeselects) {
  eng::Object& a = *row[0];
  struct Case {
    float density;  // dots per inch, 0 unknown
    float moved;    // pixels between press and release
    bool taps;
  };
  // Thirty pixels at 160 dots per inch, the same length on the glass elsewhere.
  const Case cases[] = {{160, 29, true}, {160, 30, false}, {0, 29, true},  {0, 30, false},
                        {320, 58, true}, {320, 60, false}, {80, 14, true}, {80, 15, false}};
  for (const Case& c : cases) {
    eng::screen().density = c.density;
    MultiSelectToggle::ClearSelectedTargets();
    const glm::vec2 body = bodyOf(a);
    in.mouseDrag(body + glm::vec2(c.moved, 0), body, 3);
    play();
    EXPECT_EQ(selection().size(), c.taps ? 1u : 0u) << c.density << " " << c.moved;
    // Nor does such a drag deselect what is selected.
    if (!c.taps) {
      MultiSelectToggle::currently_selected = {row[1]};
      in.wait(30).mouseDrag(screenOf({430, 0, 395}) + glm::vec2(c.moved, 0),
                            screenOf({430, 0, 395}), 3);
      play();
      EXPECT_EQ(selection(), std::vector<eng::Object*>{row[1]});
    }
    h.step(30);
  }
}

TEST_F(TouchSelection, AltAddsEachTappedUnitWithoutItEachTapReplacesAndBaseSoldatDeselects) {
  for (eng::Object* u : row) {
    in.click(bodyOf(*u)).wait(30);
    play();
    EXPECT_EQ(selection(), std::vector<eng::Object*>{u});
  }
  EXPECT_FALSE(looksSelected(*row[0]));
  EXPECT_TRUE(looksSelected(*row[3]));

  eng::InputInjector alt{h.world()};
  alt.holdKey(eng::KeyCode::LeftAlt, 200);
  for (int i = 0; i < 3; ++i) in.wait(2).click(bodyOf(*row[i])).wait(30);
  play();
  EXPECT_EQ(selection(), (std::vector<eng::Object*>{row[3], row[0], row[1], row[2]}));
  for (eng::Object* u : row) EXPECT_TRUE(looksSelected(*u));
  while (!alt.idle()) h.step();

  // An enemy or the ground changes nothing; "BaseSoldat" deselects.
  eng::Object& enemy = unit("PrefabsPersoEnemy/Warrior", {430, 0, 400});
  in.click(bodyOf(enemy)).wait(30).click(screenOf({400, 0, 410})).wait(30);
  play();
  EXPECT_EQ(selection().size(), 4u);
  eng::Object& base = h.world().create("BaseSoldat");
  base.transform().setPosition({380, 0, 420});
  base.add<eng::BoxCollider>().size = {4, 4, 4};
  h.step();
  in.click(screenOf({380, 1, 420}));
  play();
  EXPECT_TRUE(selection().empty());
  for (eng::Object* u : row) EXPECT_FALSE(looksSelected(*u));
}

TEST_F(TouchSelection,
       ATapOnABuildingThePlayerMaySelectOpensItsPanelAndTheLockEmptiesTheSelection) {
  eng::Object& hut = place("BatimentPrefab/Hute", {380, 0, 420});
  ASSERT_EQ(hut.name().rfind("Player1", 0), 0u);
  mouseRectangle(topLeft(), bottomRight());
  h.step(30);
  in.click(screenOf({380, 2, 420}));
  play();
  EXPECT_TRUE(MatchState::AfficherInfoBatiment);
  EXPECT_EQ(MatchState::BatimentActif.get(), &hut);
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(MultiSelectToggle::previously_selected.size(), 1u);
}

TEST_F(TouchSelection, TheMenuLockEmptiesTheSelectionAtOnceAndKeepsItEmpty) {
  bool* flags[] = {&MatchState::menuConstructionActif, &MatchState::menuOrcActif,
                   &MatchState::AfficherInfoBatiment};
  // The building panel stays open only for a building that stands.
  MatchState::BatimentActif = &place("BatimentPrefab/Hute", {380, 0, 420});
  for (int lock = 0; lock < 4; ++lock) {
    mouseRectangle(topLeft(), bottomRight());
    ASSERT_EQ(selection(), row) << lock;
    if (lock < 3)
      *flags[lock] = true;
    else
      MatchState::fin = 99;
    h.step();
    EXPECT_TRUE(selection().empty()) << lock;
    for (eng::Object* u : row) EXPECT_FALSE(looksSelected(*u));
    EXPECT_EQ(MultiSelectToggle::previously_selected.size(), 4u);
    // Taps and rectangles do not reach the map meanwhile.
    mouseRectangle(topLeft(), bottomRight());
    in.click(bodyOf(*apart));
    play();
    EXPECT_TRUE(selection().empty()) << lock;
    if (lock < 3)
      *flags[lock] = false;
    else
      MatchState::fin = 0;
    h.step(30);
  }
}

TEST_F(TouchSelection, PressesOnAPanelNeverReachTheMapBehindIt) {
  const glm::vec2 onPanel{750, 50};
  // Two taps on the panel, or one there and one on the map, are no double tap.
  mouseRectangle(topLeft(), bottomRight());
  ASSERT_EQ(selection(), row);
  h.step(30);
  const glm::vec2 onMap = screenOf({405, 0, 420});
  in.click(onPanel).click(onPanel).wait(30).click(onPanel).click(onMap);
  play();
  for (eng::Object* u : row) EXPECT_EQ(record(*u).mode, Mode::Idle);
  EXPECT_FALSE(behaviour().doubleClick);
  EXPECT_EQ(selection(), row);

  // A tap on the panel does not take the unit behind it.
  eng::Object& under = unit("PrefabsPerso/Peon", groundUnder(onPanel));
  const glm::vec2 body = bodyOf(under);
  ASSERT_GT(body.x, 705.0f);
  ASSERT_LT(body.y, 95.0f);
  in.wait(30).click(body);
  play();
  EXPECT_EQ(selection(), row);

  // A finger held on the panel draws no rectangle.
  eng::screen().hasOnScreenKeyboard = true;
  in.wait(30).hold(onPanel, 0.7f);
  bool drew = false;
  for (int i = 0; i < 60 && !in.idle(); ++i) {
    h.step();
    drew = drew || toggle().modeSelection;
  }
  EXPECT_FALSE(drew);
  EXPECT_EQ(selection(), row);
}

TEST_F(TouchSelection, ExecuteEscapeSequenceDeselectsAndKeepsTheTargetAsThePreviousOne) {
  mouseRectangle(topLeft(), bottomRight());
  eng::Object* target = behaviour().getSelectedTarget().get();
  ASSERT_EQ(target, row[2]);
  behaviour().ExecuteEscapeSequence();
  EXPECT_TRUE(selection().empty());
  EXPECT_FALSE(looksSelected(*target));
  EXPECT_FALSE(record(*target).isActiveTarget());
  EXPECT_EQ(behaviour().getPreviousTarget().get(), target);
  EXPECT_EQ(behaviour().getSelectedTarget().get(), target);
  EXPECT_FALSE(behaviour().getActiveTarget());
}

}  // namespace
}  // namespace control_test
