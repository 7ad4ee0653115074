#include "game/demo/DemoWalker.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/model/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "game/ExecutionOrder.h"

void DemoWalker::onStart() {
  agent_ = object().get<eng::NavMeshAgent>();
  animation_ = object().getInChildren<eng::Animation>(true);
  life_ = random().range(0.35f, 1.0f);
  if (eng::Object* canvas = world().find("Canvas3D"); canvas && lifeBar) {
    eng::Object& bar = world().instantiate(lifeBar, canvas);
    bar_ = &bar;
    if (eng::Object* fill = bar.find("Fill")) fill_ = fill->get<eng::Image>();
  }
  walkOn();
}

void DemoWalker::walkOn() {
  if (!agent_ || waypoints.empty()) return;
  const glm::vec3 target = waypoints[static_cast<size_t>(
      random().range_exclusive(0, static_cast<int32_t>(waypoints.size())))];
  if (agent_->setDestination(target) && animation_) animation_->play("Run");
}

void DemoWalker::onUpdate() {
  const float dt = world().time().deltaTime();
  if (agent_) {
    if (idle_ > 0.0f) {
      idle_ -= dt;
      if (idle_ <= 0.0f) walkOn();
    } else if (agent_->remainingDistance() < 1.0f) {
      idle_ = pause;
      if (animation_) animation_->play("Idle");
    }
  }
  if (bar_) {
    // The bar floats over the head and faces the camera.
    bar_->transform().setPosition(transform().position() + glm::vec3(0, barHeight, 0));
    if (eng::Camera* cam = eng::Camera::main())
      bar_->transform().setRotation(cam->transform().rotation());
    life_ =
        0.55f + 0.45f * std::sin(static_cast<float>(world().time().time()) * 0.4f + instanceId());
    if (fill_) fill_->fillAmount = life_;
  }
}

void DemoWalker::onDestroy() {
  if (bar_) world().destroy(*bar_);
}

ENG_COMPONENT(DemoWalker, order::Units) {
  t.field("waypoints", &DemoWalker::waypoints, "world positions visited in a random order");
  t.field("pause", &DemoWalker::pause, "seconds of idling at a waypoint");
  t.field("lifeBar", &DemoWalker::lifeBar, "template of the bar shown on Canvas3D");
  t.field("barHeight", &DemoWalker::barHeight, "world units above the feet");
}
