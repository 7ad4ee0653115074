// The free camera: keys, the first finger near a screen edge and the pinch
// move it at a fixed speed, with no limits, glide or change of pitch.
#include "game/control/GestionCamera.h"

#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/ExecutionOrder.h"
#include "game/control/ControlPace.h"

namespace {

using eng::Input;
namespace Key = eng::KeyCode;

constexpr float kSpeed = 600;       // units a second
constexpr float kPinchSpeed = 10;   // units per pixel and second
constexpr float kEdgeShare = 0.1f;  // a finger this close to an edge, as a share of the screen

}  // namespace

void GestionCamera::onUpdate() {
  eng::Transform& camera = transform();
  glm::vec3 p = camera.position();
  const float t = world().time().deltaTime();
  const float step = kSpeed * t;

  if (Input::getKey(Key::LeftArrow) || Input::getKey(Key::A)) p.x -= step;
  if (Input::getKey(Key::RightArrow) || Input::getKey(Key::D)) p.x += step;
  if (Input::getKey(Key::UpArrow) || Input::getKey(Key::W)) p.z += step;
  if (Input::getKey(Key::DownArrow) || Input::getKey(Key::S)) p.z -= step;
  // D already moves to the right, so R raises, beside F that lowers.
  if (Input::getKey(Key::R)) p.y += step;
  if (Input::getKey(Key::F)) p.y -= step;

  const eng::Screen& screen = eng::screen();
  const float width = static_cast<float>(screen.width);
  const float height = static_cast<float>(screen.height);
  const auto touches = Input::touches();
  for (size_t i = 0; i < touches.size(); ++i) {
    const eng::Touch& touch = touches[i];
    switch (touch.phase) {
      case eng::TouchPhase::Began:
        controlpace::fingerBegan(*this, touch, i);
        break;
      case eng::TouchPhase::Ended:
      case eng::TouchPhase::Canceled:  // the finger is gone all the same
        controlpace::fingerGone(*this, touch.fingerId);
        break;
      case eng::TouchPhase::Moved:
      case eng::TouchPhase::Stationary:
        if (touch.fingerId == id2) pos2 = touch.position;
        if (touch.fingerId == id1) {
          pos1 = touch.position;
          if (pos1.x > (1 - kEdgeShare) * width) p.x += step;
          if (pos1.x < kEdgeShare * width) p.x -= step;
          if (pos1.y > (1 - kEdgeShare) * height) p.z += step;
          if (pos1.y < kEdgeShare * height) p.z -= step;
        }
        break;
    }
  }

  if (id1 != -1 && id2 != -1) {
    oldDistance = distance;
    distance = glm::distance(pos1, pos2);
    if (distance != 0)
      p.y -= kPinchSpeed * controlpace::referencePixels(distance - oldDistance) *
             controlpace::gestureSeconds(t);
  }
  camera.setPosition(p);
}

ENG_COMPONENT(GestionCamera, order::Control + 2) {
  t.field("touch1", &GestionCamera::touch1, "a first finger has been seen");
  t.field("touch2", &GestionCamera::touch2, "a second finger has been seen");
  t.field("pos1", &GestionCamera::pos1, "pixels: the first finger");
  t.field("pos2", &GestionCamera::pos2, "pixels: the second finger");
  t.field("id1", &GestionCamera::id1, "the first finger's identifier, -1 none");
  t.field("id2", &GestionCamera::id2, "the second finger's identifier, -1 none");
  t.field("distance", &GestionCamera::distance, "pixels between the fingers");
  t.field("oldDistance", &GestionCamera::oldDistance, "pixels between them a frame before");
}
