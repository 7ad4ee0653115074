/*
 * Holds the player's unit selection and three control groups, and turns a press into a rectangle
 * selection. onInterface records the corners of the press, decides whether it becomes a rectangle
 * and draws the border; onUpdate handles the group keys and, on release, has ControlObjHandler
 * find the covered units. The outcome replaces currently_selected, and its middle entry goes to
 * the SelectionBehavior on the same object. The lists are static and shared by all callers, while
 * the press state belongs to the instance.
 */
#include "game/control/MultiSelectToggle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Graphics.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/ExecutionOrder.h"
#include "game/audio/SoundManager.h"
#include "game/control/MenuLock.h"
#include "game/control/SelectionBehavior.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/UnitParts.h"

namespace {

// Must equal the initial corner values in the header, since the test for a missing press is an
// exact comparison.
constexpr float kNoPress = -1000;          // a coordinate not recorded yet
constexpr float kLongPressSeconds = 0.5f;  // a finger held still this long draws a rectangle
constexpr int32_t kUnknownDensity = 200;   // dots per inch taken when the screen reports none

bool contains(const MultiSelectToggle::UnitList& list, const eng::Ref<eng::Object>& unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

// Advances only from exactly this step, so repeated calls are harmless: from 7 it goes to 8, and
// another call with 7 leaves 8.
void advanceTutorial(int32_t from) {
  if (StoredData::tutorial == from) StoredData::tutorial = from + 1;
}

}  // namespace

void MultiSelectToggle::showSelected(eng::Object& unit, bool selected) {
  unitparts::showChild(unit, "SelectedIndicator", selected);
  unitparts::showChild(unit, "Ombre", !selected);
}

void MultiSelectToggle::ClearSelectedTargets() {
  // Copied before the empty check, so clearing an already empty selection empties
  // previously_selected too.
  previously_selected = currently_selected;
  if (currently_selected.empty()) return;
  for (const eng::Ref<eng::Object>& entry : currently_selected)
    if (eng::Object* unit = entry.get()) showSelected(*unit, false);
  currently_selected.clear();
}

int32_t MultiSelectToggle::getMultiSelectionCount() {
  return static_cast<int32_t>(currently_selected.size());
}

void MultiSelectToggle::AssignTo1() {
  assignTo(group1);
}
void MultiSelectToggle::AssignTo2() {
  assignTo(group2);
}
void MultiSelectToggle::AssignTo3() {
  assignTo(group3);
}

// The selection decides the direction: non-empty stores and then deselects, empty recalls. With
// group {A} and selection {A, B}, one call leaves the group {A, B} and nothing selected; the next
// call selects B, then A.
void MultiSelectToggle::assignTo(UnitList& group) {
  SoundManager::playClic1();
  if (!currently_selected.empty()) {
    // A group only grows: storing adds the units it does not hold yet.
    for (const eng::Ref<eng::Object>& entry : currently_selected)
      if (!contains(group, entry)) group.push_back(entry);
    ClearSelectedTargets();
    return;
  }
  // Recall, last member first; the dead leave the group on the way.
  for (size_t i = group.size(); i-- > 0;) {
    if (eng::Object* unit = group[i].get()) {
      showSelected(*unit, true);
      currently_selected.push_back(group[i]);
    } else {
      // Walking backwards keeps this erase harmless to the loop: only entries already visited
      // shift down.
      group.erase(group.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// Touches the lists only; indicators on the units stay as they are, unlike in
// ClearSelectedTargets.
void MultiSelectToggle::clearAll() {
  currently_selected.clear();
  previously_selected.clear();
  group1.clear();
  group2.clear();
  group3.clear();
}

void MultiSelectToggle::onStart() {
  dpi = static_cast<int32_t>(std::lround(eng::screen().density));
  if (dpi == 0) dpi = kUnknownDensity;
}

void MultiSelectToggle::onUpdate() {
  // While the lock holds, neither group keys nor a release are handled.
  if (control::menuLockHolds()) {
    ClearSelectedTargets();
    return;
  }
  groupKeys();
  // modeSelection stays true after the release, until the next left press, so later right releases
  // come through here as well.
  if (modeSelection && (eng::Input::getMouseButtonUp(0) || eng::Input::getMouseButtonUp(1)))
    applyRectangle();
}

void MultiSelectToggle::applyRectangle() {
  movementAllowed = true;
  // Once per press: a later right click (a desktop order) must not select
  // again what the old rectangle covers by then.
  if (!rectanglePending_) return;
  rectanglePending_ = false;
  if (xStartPos == kNoPress || yStartPos == kNoPress || xEndPos == kNoPress || yEndPos == kNoPress)
    return;
  // Corners are stored with y from the bottom and flipped back here: on a screen 1080 high, a
  // press 300 from the top is stored as 780 and passed on as 300. They go in drag order, not
  // sorted.
  const float height = static_cast<float>(eng::screen().height);
  const UnitList found = ControlObjHandler::DetermineInMultiSelect({xStartPos, height - yStartPos},
                                                                   {xEndPos, height - yEndPos});
  // A rectangle that covers nothing keeps the old selection. A plain desktop click usually ends
  // here, as its press turns the mode on at once.
  if (found.empty()) return;
  advanceTutorial(7);
  // Must come before the new units are marked, or a unit in both selections would lose its
  // indicator.
  ClearSelectedTargets();
  for (const eng::Ref<eng::Object>& entry : found) {
    if (eng::Object* unit = entry.get()) showSelected(*unit, true);
    currently_selected.push_back(entry);
  }
  if (currently_selected.empty()) return;
  // Called once the list is filled, so ChangeSelectedTarget finds the unit there and does not add
  // it twice. Of five units, index 2 is chosen.
  if (SelectionBehavior* selection = object().get<SelectionBehavior>())
    selection->ChangeSelectedTarget(currently_selected[currently_selected.size() / 2]);
}

void MultiSelectToggle::groupKeys() {
  const bool store = eng::Input::getKey(eng::KeyCode::LeftControl) ||
                     eng::Input::getKey(eng::KeyCode::RightControl);
  UnitList* groups[] = {&group1, &group2, &group3};
  for (int i = 0; i < 3; ++i) {
    if (!eng::Input::getKeyDown(eng::KeyCode::Alpha1 + i)) continue;
    if (store) {
      // With nothing selected assignTo would recall the group, so Ctrl with an empty selection is
      // ignored.
      if (!currently_selected.empty()) assignTo(*groups[i]);
    } else {
      // Emptying the selection first forces assignTo to recall rather than store.
      ClearSelectedTargets();
      assignTo(*groups[i]);
    }
  }
}

void MultiSelectToggle::switchSelectionOn(bool cue) {
  // Runs on every pass of a held press; testing modeSelection before setting it limits the cue to
  // once per press.
  if (cue && !modeSelection) SoundManager::playModeMultiSelect();
  modeSelection = true;
  advanceTutorial(6);
}

void MultiSelectToggle::onInterface() {
  if (control::menuLockHolds() || eng::Input::getMouseButton(1)) return;
  const float height = static_cast<float>(eng::screen().height);
  const glm::vec2 pointer = eng::Input::mousePositionFromTop();
  const float now = static_cast<float>(world().time().time());
  if (eng::Input::getMouseButtonDown(0)) {
    xStartPos = pointer.x;
    yStartPos = height - pointer.y;
    timeClick = now;
    modeSelection = false;
    // A press on a button or panel never becomes a rectangle.
    modeSelectionPossible = !eng::UiSystem::of(world()).isPointerOverControl();
    rectanglePending_ = true;
    fingerPress_ = eng::Input::touchCount() > 0;
  }
  if (!eng::Input::getMouseButton(0)) return;
  xEndPos = pointer.x;
  yEndPos = height - pointer.y;
  // A tenth of an inch in pixels: 20 at 200 dots per inch.
  const float threshold = static_cast<float>(dpi) / 10.0f;
  // Both axes must pass the threshold: 25 by 25 pixels counts as moved, 300 by 5 does not.
  if (std::abs(xEndPos - xStartPos) > threshold && std::abs(yEndPos - yStartPos) > threshold) {
    // Moving away before the mode is on rules out a rectangle for the rest of this press; once it
    // is on, the drag goes on drawing.
    modeSelectionPossible = false;
    if (modeSelection) {
      movementAllowed = false;
      drawRectangle();
    } else {
      timeClick = now;
    }
    return;
  }
  // A desktop's mouse has no long press: every press that has not moved away
  // draws. A finger waits for the long press there too, so that it can pan.
  if (modeSelectionPossible && !fingerPress_ && !eng::Input::hasOnScreenKeyboard())
    switchSelectionOn(false);
  if (now - timeClick > kLongPressSeconds && modeSelectionPossible) switchSelectionOn(true);
}

void MultiSelectToggle::drawRectangle() const {
  // The second lines lie inside the rectangle when it is dragged right and down, as y counts from
  // the bottom: x from 100 to 300 gives verticals at 100, 101, 299 and 300. Dragged left, from 300
  // to 100, they fall outside, at 301 and 99.
  const float xS = xStartPos, yS = yStartPos, xE = xEndPos, yE = yEndPos;
  // Two lines a side, one pixel apart: a border two pixels thick.
  const glm::vec2 lines[8][2] = {
      {{xS, yS}, {xE, yS}},     {{xS, yS - 1}, {xE, yS - 1}},
      {{xS, yS - 1}, {xS, yE}}, {{xS + 1, yS - 1}, {xS + 1, yE}},
      {{xS, yE}, {xE, yE}},     {{xS, yE + 1}, {xE, yE + 1}},
      {{xE, yS}, {xE, yE}},     {{xE - 1, yS}, {xE - 1, yE}},
  };
  for (const auto& line : lines) eng::Graphics::drawScreenLine(line[0], line[1], mat, 1.0f);
}

// SelectionBehavior registers at order::Control + 1 and reads modeSelection and currently_selected
// in its update, so weigh the two orders together.
ENG_COMPONENT(MultiSelectToggle, order::Control) {
  t.field("mat", &MultiSelectToggle::mat, "colour of the selection rectangle's border");
  t.op("AssignTo1", &MultiSelectToggle::AssignTo1);
  t.op("AssignTo2", &MultiSelectToggle::AssignTo2);
  t.op("AssignTo3", &MultiSelectToggle::AssignTo3);
}
