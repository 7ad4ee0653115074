#include "game/control/MultiSelectToggle.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

void MultiSelectToggle::ClearSelectedTargets() {}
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
void MultiSelectToggle::assignTo(UnitList&) {}
void MultiSelectToggle::showSelected(eng::Object&, bool) {}
void MultiSelectToggle::clearAll() {
  currently_selected.clear();
  previously_selected.clear();
  group1.clear();
  group2.clear();
  group3.clear();
}
void MultiSelectToggle::onStart() {}
void MultiSelectToggle::onUpdate() {}
void MultiSelectToggle::onInterface() {}

ENG_COMPONENT(MultiSelectToggle, order::Control) {
  t.op("AssignTo1", &MultiSelectToggle::AssignTo1);
  t.op("AssignTo2", &MultiSelectToggle::AssignTo2);
  t.op("AssignTo3", &MultiSelectToggle::AssignTo3);
}
