// An object that stays where the camera it follows is.
#include "game/control/FollowCam.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

namespace {

void follow(FollowCam& f) {
  if (eng::Object* target = f.camera.get())
    f.transform().setPosition(target->transform().position());
}

}  // namespace

void FollowCam::onStart() {
  follow(*this);
}

void FollowCam::onUpdate() {
  follow(*this);
}

// After the cameras have moved in the frame.
ENG_COMPONENT(FollowCam, order::Control + 3) {
  t.field("camera", &FollowCam::camera, "the object followed");
}
