#pragma once
// The player's main input handler in a match, on the main camera beside
// MultiSelectToggle. Each frame: the menu lock, the tap timing, the camera
// (SelectionBehaviorCamera.cpp), then taps that select and double taps that
// give orders in formation (SelectionBehavior.cpp).
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

class MultiSelectToggle;
class ZoneSelection;

class SelectionBehavior : public eng::Behaviour {
 public:
  // Selection.
  eng::Ref<MultiSelectToggle> multiselect_toggle;  // taken at start from the own object
  std::optional<eng::RaycastHit> TargetCastInfo;   // this frame's pointer ray
  eng::Ref<eng::Object> selectedTarget;            // the unit or building tapped last
  eng::Ref<eng::Object> previousTarget;
  eng::Ref<eng::Object> activeTarget;  // never set by the game
  glm::vec3 moveto_pos{0};             // destination of the last order
  bool activerModeSelectionMultiple = false;
  std::string PlayerName = "Player1";
  std::string BaseSoldatName = "BaseSoldat";
  eng::Ref<eng::Object> myTransform;  // the camera, own object at start
  float dt = 0;                       // seconds since the last adoption of a selected target
  bool doubleClick = false;
  float lastMouseUp = 0, timeMouseUp = 0;  // seconds: previous and latest primary release
  eng::Ref<eng::Object> SelectionZone;     // carries the destination marker
  eng::Ref<ZoneSelection> zoneSelection;
  eng::Ref<eng::Object> SelectionZoneMulti;  // else the object "ZoneSelectionMultiple"
  eng::Ref<ZoneSelection> zoneSelectionMulti;
  int32_t AddAdditionalKey = 308;  // left Alt: a tap adds to the selection
  glm::vec2 mouseDownPos{0};       // pixels: pointer at the last press that hit something
  bool targetEnabled = true;       // false while the pinch owns the frame

  // Camera.
  float deplacementCameraX = 0;  // glide along x; positive moves toward -x
  float deplacementCameraY = 0;  // glide along z; positive moves toward +z
  int32_t minXCam = 0, maxXCam = 0, minZCam = 0, maxZCam = 0;
  float minHeightCam = 20, maxHeightCam = 100;
  bool activerZoom = true;  // pinch zoom (scene)
  bool touch1 = false, touch2 = false;
  glm::vec2 pos1{0}, pos1Old{0}, pos2{0};  // pixels
  int32_t id1 = -1, id2 = -1;              // tracked finger identifiers, -1 none
  float distance = 0, oldDistance = 0;     // pixels between the two fingers

  void ChangeSelectedTarget(eng::Ref<eng::Object> trans);
  eng::Ref<eng::Object> getSelectedTarget() const { return selectedTarget; }
  eng::Ref<eng::Object> getPreviousTarget() const { return previousTarget; }
  eng::Ref<eng::Object> getActiveTarget() const { return activeTarget; }
  void ExecuteEscapeSequence();

  // The order a double tap at this screen point gives the selection (also the
  // right click on a desktop).
  void orderAt(glm::vec2 screenPoint);

  // Camera pitch for a height: 35 + 0.5 x height degrees.
  static float pitchFor(float height);

  void onStart() override;
  void onUpdate() override;

 private:
  // SelectionBehaviorCamera.cpp
  void startCamera();
  // Glide, keys, wheel, fingers and pan, then the pinch. True when the pinch owns the frame.
  bool moveCamera();
  // Edge scrolling waits for the mouse itself to move: a pointer that stands
  // where it started (headless runs) or where a finger left it is no mouse at an edge.
  glm::vec2 lastPointer_{0};
  bool pointerSeen_ = false;
  bool mouseMoved_ = false;

  // SelectionBehavior.cpp
  void tapTiming(bool overControl);
  void adoptSelectedTarget();
  void tapAndPress(const eng::RaycastHit& hit);
  // The double tap's tutorial steps, then its orders when it released on `hit`.
  void doubleTapOrders(const eng::RaycastHit* hit);
  // Orders for the selection toward what the pointer hit.
  void giveOrders(const eng::RaycastHit& hit);
  static void orderTutorialSteps(const eng::Object* hitObject);

  bool pressOnControl_ = false;  // the primary press began over an interface control
};
