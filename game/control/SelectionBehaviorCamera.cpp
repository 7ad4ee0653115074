// The camera steps of the selection behaviour: the start height and limits,
// then each frame the glide, keys and edge scrolling, the wheel, the fingers
// with the one-finger pan, and the pinch zoom.
#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/control/ControlPace.h"
#include "game/control/MultiSelectToggle.h"
#include "game/control/SelectionBehavior.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/PlayerOptions.h"

namespace {

using eng::Input;
namespace Key = eng::KeyCode;

constexpr float kStartHeight = 50;

struct Limits {
  int32_t minX, maxX, minZ, maxZ;
};
constexpr Limits kVillageLimits{51, 420, 0, 415};
constexpr Limits kLevelLimits{280, 700, 230, 630};

constexpr float kGlideKeep = 0.9f;       // share of the glide speed kept each reference frame
constexpr float kGlideStop = 0.1f;       // slower than this the glide stops
constexpr float kKeySpeed = 0.8f;        // heights a second
constexpr float kKeyGlide = 5;           // glide speed a key leaves behind
constexpr float kWheelSpeed = 500;       // units a second; one notch counts one reference frame
constexpr float kPinchSpeed = 8;         // units per pixel and second
constexpr float kPanHeightShare = 0.1f;  // the pan moves by pixels x seconds x height / 10
constexpr float kPanUpperFactor = 5;     // ...but tests the upper bound with 5 for height / 10

// Within this many pixels of 160 dpi of a window edge the mouse scrolls.
constexpr float kEdgeMargin = 5;

eng::Transform& cameraOf(const SelectionBehavior& s) {
  eng::Object* own = s.myTransform.get();
  return own ? own->transform() : s.transform();
}

// Height is kept within [low, high] by the caller; the pitch follows it.
void setHeight(eng::Transform& camera, glm::vec3& p, float height) {
  p.y = height;
  const glm::vec3 e = camera.eulerAngles();
  camera.setEulerAngles({SelectionBehavior::pitchFor(height), e.y, e.z});
}

}  // namespace

float SelectionBehavior::pitchFor(float height) {
  return 35.0f + 0.5f * height;
}

void SelectionBehavior::startCamera() {
  eng::Transform& camera = cameraOf(*this);
  glm::vec3 p = camera.position();
  setHeight(camera, p, kStartHeight);
  camera.setPosition(p);

  // The scene's manager says which kind of scene this is; its start has set the
  // match state's flags too, which stand in when there is no manager. The
  // level number is no guide: the way out of a match clears it.
  bool village = GestionJeu::isVillageStatic || GestionJeu::isVillageEnemyStatic;
  if (const GestionJeu* manager = world().findComponent<GestionJeu>())
    village = manager->isVillage || manager->isVillageEnemy;
  const Limits& limits = village ? kVillageLimits : kLevelLimits;
  minXCam = limits.minX;
  maxXCam = limits.maxX;
  minZCam = limits.minZ;
  maxZCam = limits.maxZ;

  lastPointer_ = Input::mousePosition();
  pointerSeen_ = true;
}

bool SelectionBehavior::moveCamera() {
  eng::Transform& camera = cameraOf(*this);
  glm::vec3 p = camera.position();
  const float t = world().time().deltaTime();

  // Glide. The decay is per 60th of a second and the frame moves by what the
  // decay takes from the speed, so a glide's path in time is the same at any
  // frame rate; at 60 frames a second: v = 0.9 v, then a move of v x t.
  {
    const float keep = controlpace::decayOver(kGlideKeep, t);
    const float travel = (1 - keep) * kGlideKeep / ((1 - kGlideKeep) * controlpace::kReferenceRate);
    float& v = deplacementCameraX;
    if ((v > kGlideStop && p.x - v * t > minXCam) || (v < -kGlideStop && p.x - v * t < maxXCam)) {
      p.x -= v * travel;
      v *= keep;
    } else {
      v = 0;
    }
    float& w = deplacementCameraY;
    if ((w > kGlideStop && p.z + w * t < maxZCam) || (w < -kGlideStop && p.z + w * t > minZCam)) {
      p.z += w * travel;
      w *= keep;
    } else {
      w = 0;
    }
  }

  // Keys, and on a desktop the mouse at a window edge as if it held them.
  {
    const glm::vec2 pointer = Input::mousePosition();
    if (Input::touchCount() > 0)
      mouseMoved_ = false;  // the pointer follows the finger now
    else if (pointerSeen_ && pointer != lastPointer_)
      mouseMoved_ = true;
    lastPointer_ = pointer;
    pointerSeen_ = true;

    bool edgeLeft = false, edgeRight = false, edgeUp = false, edgeDown = false;
    if (mouseMoved_ && !Input::hasOnScreenKeyboard() && PlayerOptions::edgeScrolling()) {
      const float margin = controlpace::screenPixels(kEdgeMargin);
      const eng::Screen& screen = eng::screen();
      edgeLeft = pointer.x <= margin;
      edgeRight = pointer.x >= static_cast<float>(screen.width) - 1 - margin;
      edgeDown = pointer.y <= margin;
      edgeUp = pointer.y >= static_cast<float>(screen.height) - 1 - margin;
    }
    const float step = kKeySpeed * t;
    if ((Input::getKey(Key::LeftArrow) || Input::getKey(Key::A) || edgeLeft) && p.x > minXCam) {
      p.x -= step * p.y;
      deplacementCameraX = kKeyGlide;
    }
    if ((Input::getKey(Key::RightArrow) || Input::getKey(Key::D) || edgeRight) && p.x < maxXCam) {
      p.x += step * p.y;
      deplacementCameraX = -kKeyGlide;
    }
    if ((Input::getKey(Key::UpArrow) || Input::getKey(Key::W) || edgeUp) && p.z < maxZCam) {
      p.z += step * p.y;
      deplacementCameraY = kKeyGlide;
    }
    if ((Input::getKey(Key::DownArrow) || Input::getKey(Key::S) || edgeDown) && p.z > minZCam) {
      p.z -= step * p.y;
      deplacementCameraY = -kKeyGlide;
    }
  }

  // Wheel: each notch moves the height as one 60th of a second did, so
  // turning it means the same at any frame rate.
  if (const float notches = Input::getAxis(Input::scrollWheelAxis); t > 0 && notches != 0) {
    const float rise = kWheelSpeed * notches / controlpace::kReferenceRate;
    if (notches > 0 && p.y < maxHeightCam)
      setHeight(camera, p, std::min(p.y + rise, maxHeightCam));
    else if (notches < 0 && p.y > minHeightCam)
      setHeight(camera, p, std::max(p.y + rise, minHeightCam));
  }

  // Fingers, by their place in this frame's list. Pans follow the finger's
  // path in pixels of 160 dpi, whatever the rate and the density.
  const auto touches = Input::touches();
  const MultiSelectToggle* toggle = multiselect_toggle.get();
  if (!toggle) toggle = object().get<MultiSelectToggle>();
  const bool rectangle = toggle && toggle->modeSelection;
  const float gesture = controlpace::gestureSeconds(t);
  for (size_t i = 0; i < touches.size(); ++i) {
    const eng::Touch& touch = touches[i];
    switch (touch.phase) {
      case eng::TouchPhase::Began:
        GestionJeu::lastTouch = 0;
        controlpace::fingerBegan(*this, touch, i);
        break;
      case eng::TouchPhase::Ended:
      case eng::TouchPhase::Canceled:  // the finger is gone all the same
        controlpace::fingerGone(*this, touch.fingerId);
        break;
      case eng::TouchPhase::Moved:
        if (touch.fingerId == id1) {
          pos1Old = pos1;
          pos1 = touch.position;
          if (touches.size() == 1 && !rectangle && gesture > 0) {
            const float dx = controlpace::referencePixels(touch.deltaPosition.x);
            const float dy = controlpace::referencePixels(touch.deltaPosition.y);
            // The glide goes on at the finger's speed, counted per 60th of a second.
            const float perFrame =
                touch.deltaTime > 0 ? 1 / (controlpace::kReferenceRate * touch.deltaTime) : 1;
            const float share = gesture * p.y * kPanHeightShare;
            if (p.x > minXCam + dx * share && p.x < maxXCam + dx * gesture * kPanUpperFactor) {
              deplacementCameraX = dx * perFrame;
              p.x -= dx * share;
            }
            if (p.z > minZCam + dy * share && p.z < maxZCam + dy * gesture * kPanUpperFactor) {
              deplacementCameraY = -dy * perFrame;
              p.z -= dy * share;
            }
          }
        }
        if (touch.fingerId == id2) pos2 = touch.position;
        break;
      case eng::TouchPhase::Stationary:
        if (touch.fingerId == id1) pos1 = touch.position;
        if (touch.fingerId == id2) pos2 = touch.position;
        break;
    }
  }

  // Pinch: fingers spreading lower the camera.
  bool pinching = false;
  if (activerZoom && id1 != -1 && id2 != -1) {
    pinching = true;
    oldDistance = distance;
    distance = glm::distance(pos1, pos2);
    const float c = controlpace::referencePixels(distance - oldDistance);
    if ((c > 0 && p.y > minHeightCam) || (c < 0 && p.y < maxHeightCam))
      setHeight(camera, p, std::clamp(p.y - kPinchSpeed * c * gesture, minHeightCam, maxHeightCam));
  }

  camera.setPosition(p);
  return pinching;
}
