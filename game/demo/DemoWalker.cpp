/*
 * Alternates a figure between running to a random waypoint and idling there, while a separate bar
 * object follows it. The start looks up the agent and the animation, makes the bar and sets off;
 * after that the update counts idle_ down and calls walkOn when it runs out. The bar hangs under
 * the canvas and not under the figure, so it has to be moved by hand and destroyed with the
 * figure.
 */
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
  // Without the canvas or a bar template the figure still walks; bar_ and fill_ stay empty and the
  // update skips them.
  if (eng::Object* canvas = world().find("Canvas3D"); canvas && lifeBar) {
    eng::Object& bar = world().instantiate(lifeBar, canvas);
    bar_ = &bar;
    if (eng::Object* fill = bar.find("Fill")) fill_ = fill->get<eng::Image>();
  }
  walkOn();
}

void DemoWalker::walkOn() {
  if (!agent_ || waypoints.empty()) return;
  // The draw can give the waypoint the figure already stands at, which only leads to another
  // pause.
  const glm::vec3 target = waypoints[static_cast<size_t>(
      random().range_exclusive(0, static_cast<int32_t>(waypoints.size())))];
  // The run animation starts only when the agent accepts the target, so a refused one does not
  // leave the figure running on the spot.
  if (agent_->setDestination(target) && animation_) animation_->play("Run");
}

void DemoWalker::onUpdate() {
  const float dt = world().time().deltaTime();
  if (eng::NavMeshAgent* agent = agent_.get()) {
    if (idle_ > 0.0f) {
      idle_ -= dt;
      if (idle_ <= 0.0f) walkOn();
    } else if (agent->remainingDistance() < 1.0f) {
      idle_ = pause;
      if (eng::Animation* animation = animation_.get()) animation->play("Idle");
    }
  }
  if (eng::Object* bar = bar_.get()) {
    // The bar floats over the head and faces the camera; only a change is
    // written, in one write when both changed.
    eng::Transform& t = bar->transform();
    const glm::vec3 over = transform().position() + glm::vec3(0, barHeight, 0);
    const eng::Camera* cam = eng::Camera::main();
    const glm::quat facing = cam ? cam->transform().rotation() : barFacing_;
    // barAt_ and barFacing_ start as NAN, which equals nothing, so the first frame counts as a
    // change and writes the transform.
    const bool moves = over != barAt_;
    const bool turns = cam && facing != barFacing_;
    if (moves && turns)
      t.setPositionAndRotation(over, facing);
    else if (moves)
      t.setPosition(over);
    else if (turns)
      t.setRotation(facing);
    barAt_ = over;
    if (turns) barFacing_ = facing;
    // The sine keeps the fill between 0.55 - 0.45 = 0.1 and 0.55 + 0.45 = 1. The instance id
    // shifts the phase, so figures do not all fill in step.
    life_ =
        0.55f + 0.45f * std::sin(static_cast<float>(world().time().time()) * 0.4f + instanceId());
    if (eng::Image* fill = fill_.get()) fill->fillAmount = life_;
  }
}

void DemoWalker::onDestroy() {
  // The bar belongs to the canvas, so it would stay behind if the figure did not take it along.
  if (bar_) world().destroy(*bar_);
}

ENG_COMPONENT(DemoWalker, order::Units) {
  t.field("waypoints", &DemoWalker::waypoints, "world positions visited in a random order");
  t.field("pause", &DemoWalker::pause, "seconds of idling at a waypoint");
  t.field("lifeBar", &DemoWalker::lifeBar, "template of the bar shown on Canvas3D");
  t.field("barHeight", &DemoWalker::barHeight, "world units above the feet");
}
