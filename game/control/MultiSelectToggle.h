#pragma once
// The player's selection set: the process-wide lists of selected units and
// control groups, and the long press that turns into a rectangle selection.
// One instance lives on the main camera, beside SelectionBehavior.
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class MultiSelectToggle : public eng::Behaviour {
 public:
  using UnitList = std::vector<eng::Ref<eng::Object>>;

  // Kept across scene loads; only the match reset empties them. Entries may
  // refer to units destroyed since: every reader checks.
  static inline UnitList currently_selected;   // in the order the units were added
  static inline UnitList previously_selected;  // copy taken each time the selection is cleared
  static inline UnitList group1, group2, group3;

  // No press recorded yet while all four read -1000. y from the bottom of the screen.
  float xStartPos = -1000, yStartPos = -1000;
  float xEndPos = -1000, yEndPos = -1000;
  float timeClick = 0;           // seconds: start of the current long press
  int32_t dpi = 0;               // screen density at start; 200 when the screen reports 0
  glm::vec4 mat{1, 0, 0, 1};     // colour of the rectangle's border
  bool movementAllowed = false;  // false while a rectangle is drawn, true after release
  bool modeSelection = false;    // the current press is a rectangle selection
  bool modeSelectionPossible = true;

  // Deselects everything: indicators hidden, shadows shown, a copy kept in previously_selected.
  static void ClearSelectedTargets();
  static int32_t getMultiSelectionCount();
  // Store the selection into a group, or recall the group when nothing is selected.
  void AssignTo1();
  void AssignTo2();
  void AssignTo3();
  UnitList& getCurrentlySelected() { return currently_selected; }
  UnitList& getPreviouslySelected() { return previously_selected; }
  bool isMovementAllowed() const { return movementAllowed; }

  // Selected-look convention: "SelectedIndicator" shown and "Ombre" hidden while selected.
  static void showSelected(eng::Object& unit, bool selected);
  // Empties the five lists (match reset).
  static void clearAll();

  void onStart() override;
  void onUpdate() override;     // release handling and the menu lock
  void onInterface() override;  // long press and rectangle

 private:
  void assignTo(UnitList& group);
  // The rectangle of the current press selects what it covers, once.
  void applyRectangle();
  void drawRectangle() const;
  // Turns the rectangle selection on for this press; the cue only on a long press.
  void switchSelectionOn(bool cue);
  // Desktop: 1, 2, 3 recall a group, Ctrl+1, 2, 3 store one.
  void groupKeys();

  bool rectanglePending_ = false;  // a press began and its rectangle is not yet applied
  bool fingerPress_ = false;       // the current press is a finger's, not the mouse's
};
