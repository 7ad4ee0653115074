#include "game/control/SelectionBehavior.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"
#include "game/ExecutionOrder.h"
#include "game/audio/SoundManager.h"
#include "game/control/ControlPace.h"
#include "game/control/MenuLock.h"
#include "game/control/MultiSelectToggle.h"
#include "game/control/ZoneSelection.h"
#include "game/match/MatchState.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"

namespace {

constexpr float kDoubleTapSeconds = 0.3f;  // longest gap between the releases of a double tap
// Frame times add up in floats; a gap meant as 0.3 s may read a hair longer.
constexpr float kClockSlack = 1e-3f;
constexpr float kAdoptionSeconds = 1;  // how often a selection without a target adopts one
constexpr float kTapPixels = 30;  // a press that moved this far is a drag, at the reference density
constexpr float kFormationSpacing = 5;  // world units between two places of a formation
constexpr size_t kLargestAttack = 100;  // a selection this large only walks to an enemy
constexpr std::string_view kEnemyName = "Player2";
constexpr std::string_view kMineName = "TriggerMine";
constexpr std::string_view kTreeName = "SapinPrefab";

bool contains(std::string_view name, std::string_view part) {
  return name.find(part) != std::string_view::npos;
}

void advanceTutorial(int32_t from) {
  if (StoredData::tutorial == from) StoredData::tutorial = from + 1;
}

// The distance a tap may move between press and release: the same length on
// the glass at any density.
float tapTolerance() {
  return controlpace::screenPixels(kTapPixels);
}

// The object of that name anywhere in the world, shown or hidden.
eng::Object* findShownOrHidden(const std::vector<eng::Object*>& objects, std::string_view name) {
  for (eng::Object* o : objects) {
    if (o->name() == name) return o;
    if (eng::Object* found = findShownOrHidden(o->children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

void SelectionBehavior::onStart() {
  multiselect_toggle = object().get<MultiSelectToggle>();
  myTransform = &object();
  if (eng::Object* zone = SelectionZone.get()) zoneSelection = zone->get<ZoneSelection>();
  if (!SelectionZoneMulti)
    SelectionZoneMulti = findShownOrHidden(world().roots(), "ZoneSelectionMultiple");
  if (eng::Object* zone = SelectionZoneMulti.get()) zoneSelectionMulti = zone->get<ZoneSelection>();
  startCamera();
}

void SelectionBehavior::onUpdate() {
  // Menu lock: a menu, the building panel or the end of the match takes the touches.
  if (control::menuLockHolds()) return;
  // A press on a button or panel is the interface's, never a tap on the map
  // behind it: pressing a group button twice is no double tap.
  const bool overControl = eng::UiSystem::of(world()).isPointerOverControl();
  if (eng::Input::getMouseButtonDown(0)) pressOnControl_ = overControl;
  tapTiming(overControl || pressOnControl_);
  dt += world().time().deltaTime();
  if (moveCamera()) {
    targetEnabled = false;
    return;
  }
  targetEnabled = true;
  adoptSelectedTarget();

  const eng::Camera* camera = eng::Camera::main();
  TargetCastInfo.reset();
  if (camera)
    TargetCastInfo =
        eng::Physics::of(world()).raycastFromScreen(*camera, eng::Input::mousePosition());
  const bool onInterface = eng::Input::getMouseButtonUp(0) && (overControl || pressOnControl_);
  if (TargetCastInfo && !onInterface) tapAndPress(*TargetCastInfo);
  if (selectedTarget && doubleClick) doubleTapOrders(TargetCastInfo ? &*TargetCastInfo : nullptr);

  // Desktop: a right click on the map gives the double tap's order there.
  if (eng::Input::getMouseButtonUp(1) && selectedTarget && !overControl)
    orderAt(eng::Input::mousePosition());
}

void SelectionBehavior::tapTiming(bool onInterface) {
  if (!eng::Input::getMouseButtonUp(0)) return;
  if (onInterface) {
    doubleClick = false;
    return;
  }
  lastMouseUp = timeMouseUp;
  timeMouseUp = static_cast<float>(world().time().time());
  if (timeMouseUp - lastMouseUp > kDoubleTapSeconds + kClockSlack) {
    doubleClick = false;
  } else if (MatchState::menuPauseActif) {
    // The tap that closed the pause menu does not make half of a double tap.
    MatchState::menuPauseActif = false;
  } else {
    doubleClick = true;
  }
}

void SelectionBehavior::adoptSelectedTarget() {
  if (dt <= kAdoptionSeconds) return;
  if (!selectedTarget) {
    for (const eng::Ref<eng::Object>& entry : MultiSelectToggle::currently_selected)
      if (entry) {
        selectedTarget = entry;
        break;
      }
  }
  dt = 0;
}

void SelectionBehavior::tapAndPress(const eng::RaycastHit& hit) {
  eng::Object* target = hit.object.get();
  const glm::vec2 pointer = eng::Input::mousePosition();
  if (eng::Input::getMouseButtonUp(0)) {
    if (!target || glm::distance(pointer, mouseDownPos) >= tapTolerance()) return;
    const bool adding = eng::Input::getKey(AddAdditionalKey);
    if (contains(target->name(), PlayerName)) {
      if (StoredData::tutorial == 1 && target->get<ControlObjHandler>()) StoredData::tutorial = 2;
      if (!adding) MultiSelectToggle::ClearSelectedTargets();
      ChangeSelectedTarget(target);
    } else if (contains(target->name(), BaseSoldatName)) {
      if (!adding) MultiSelectToggle::ClearSelectedTargets();
    }
    return;
  }
  if (eng::Input::getMouseButtonDown(0)) {
    mouseDownPos = pointer;
    MatchState::lastTouch = 0;
  }
  const MultiSelectToggle* toggle = multiselect_toggle.get();
  if (!toggle) return;
  if (!toggle->modeSelection) {
    activerModeSelectionMultiple = false;
  } else if (!activerModeSelectionMultiple) {
    // Once per rectangle, where the press was held.
    activerModeSelectionMultiple = true;
    if (ZoneSelection* marker = zoneSelectionMulti.get()) marker->Multi(hit.point);
  }
}

void SelectionBehavior::ChangeSelectedTarget(eng::Ref<eng::Object> trans) {
  if (eng::Object* old = selectedTarget.get()) {
    if (ControlObjHandler* unit = old->get<ControlObjHandler>()) {
      if (MultiSelectToggle::currently_selected.empty())
        MultiSelectToggle::showSelected(*old, false);
      unit->setActiveTarget(false);
    }
  }
  previousTarget = selectedTarget;
  selectedTarget = trans;
  eng::Object* chosen = trans.get();
  if (!chosen) return;
  MultiSelectToggle::UnitList& selection = MultiSelectToggle::currently_selected;
  if (std::find(selection.begin(), selection.end(), trans) == selection.end())
    selection.push_back(trans);
  if (ControlObjHandler* unit = chosen->get<ControlObjHandler>()) {
    MultiSelectToggle::showSelected(*chosen, true);
    MatchState::AfficherInfoBatiment = false;
    unit->setActiveTarget(true);
    if (unit->typePerso == TypePerso::Peon)
      SoundManager::playSelectPeon();
    else
      SoundManager::playSelect();
  } else if (const ControlBatimentHandler* building = chosen->get<ControlBatimentHandler>();
             building && building->activerSaisie) {
    MultiSelectToggle::showSelected(*chosen, true);
    MatchState::AfficherInfoBatiment = true;
    MatchState::BatimentActif = trans;
  }
}

void SelectionBehavior::ExecuteEscapeSequence() {
  if (eng::Object* active = activeTarget.get()) {
    MultiSelectToggle::showSelected(*active, false);
  } else {
    if (!MultiSelectToggle::currently_selected.empty()) MultiSelectToggle::ClearSelectedTargets();
    if (eng::Object* selected = selectedTarget.get()) {
      MultiSelectToggle::showSelected(*selected, false);
      if (ControlObjHandler* unit = selected->get<ControlObjHandler>())
        unit->setActiveTarget(false);
      previousTarget = selectedTarget;
    }
  }
  activeTarget.reset();
}

void SelectionBehavior::orderTutorialSteps(const eng::Object* hitObject) {
  if (StoredData::tutorial == 2)
    StoredData::tutorial = 3;
  else if (StoredData::tutorial == 5 && hitObject && contains(hitObject->name(), kTreeName))
    StoredData::tutorial = 6;
  else
    advanceTutorial(8);
}

void SelectionBehavior::doubleTapOrders(const eng::RaycastHit* hit) {
  doubleClick = false;
  // Off the map (nothing under the pointer) a double tap is spent and gives nothing.
  if (!hit) return;
  orderTutorialSteps(hit->object.get());
  if (eng::Input::getMouseButtonUp(0)) giveOrders(*hit);
}

void SelectionBehavior::orderAt(glm::vec2 screenPoint) {
  if (!selectedTarget) return;
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  const auto hit = eng::Physics::of(world()).raycastFromScreen(*camera, screenPoint);
  if (!hit) return;
  orderTutorialSteps(hit->object.get());
  giveOrders(*hit);
}

void SelectionBehavior::giveOrders(const eng::RaycastHit& hit) {
  eng::Object* target = hit.object.get();
  const eng::Object* selected = selectedTarget.get();
  if (!target || !selected) return;
  // A double tap on one's own unit or building gives no order.
  if (!contains(selected->name(), PlayerName) || contains(target->name(), PlayerName)) return;

  moveto_pos = hit.point;
  moveto_pos.y += selected->transform().localScale().y;
  MultiSelectToggle::UnitList& selection = MultiSelectToggle::currently_selected;
  if (!selection.empty())
    if (ZoneSelection* marker = zoneSelection.get()) marker->Zone(moveto_pos);
  std::erase_if(selection, [](const eng::Ref<eng::Object>& entry) { return entry.empty(); });

  const std::string_view name = target->name();
  const bool resource = name == kMineName || contains(name, kTreeName);
  const bool attack = name.starts_with(kEnemyName) && selection.size() < kLargestAttack;
  // A square formation, row after row, s places wide.
  const float side = std::sqrt(static_cast<float>(selection.size()));
  int column = 0, row = 0;
  for (size_t i = 0; i < selection.size(); ++i) {
    eng::Object* o = selection[i].get();
    ControlObjHandler* unit = o ? o->get<ControlObjHandler>() : nullptr;
    if (!unit) continue;
    if (static_cast<float>(column) >= side) {
      column = 1;
      ++row;
    } else {
      ++column;
    }
    const glm::vec3 offset((static_cast<float>(column) - side / 2) * kFormationSpacing, 0,
                           static_cast<float>(row) * kFormationSpacing);
    if (resource && unit->typePerso == TypePerso::Peon)
      unit->allerSurObjet(target);
    else if (attack)
      unit->allerSurEnemy(target);
    else
      unit->allerVers(moveto_pos + offset);
  }
}

ENG_COMPONENT(SelectionBehavior, order::Control + 1) {
  t.field("PlayerName", &SelectionBehavior::PlayerName, "name part of the player's objects");
  t.field("BaseSoldatName", &SelectionBehavior::BaseSoldatName,
          "name part of the objects a tap on deselects");
  t.field("SelectionZone", &SelectionBehavior::SelectionZone,
          "object of the destination marker (a ZoneSelection)");
  t.field("SelectionZoneMulti", &SelectionBehavior::SelectionZoneMulti,
          "object of the multi-selection marker; else the object \"ZoneSelectionMultiple\"");
  t.field("AddAdditionalKey", &SelectionBehavior::AddAdditionalKey,
          "key held while tapping to add to the selection (308 left Alt)");
  t.field("activerZoom", &SelectionBehavior::activerZoom, "pinch zoom switched on");
  t.field("minHeightCam", &SelectionBehavior::minHeightCam, "lowest camera height, world units");
  t.field("maxHeightCam", &SelectionBehavior::maxHeightCam, "highest camera height, world units");
  t.op("ExecuteEscapeSequence", &SelectionBehavior::ExecuteEscapeSequence);
}
