#pragma once
// Keeps its object at the position of another (a camera).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class FollowCam : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> camera;  // the object followed (scene)

  void onStart() override;
  void onUpdate() override;
};
