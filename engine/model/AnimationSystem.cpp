/*
 * Keeps the registered Animations in a dense array, each knowing its own index through
 * systemSlot_, so joining and leaving need no search.
 */
#include "engine/model/AnimationSystem.h"

#include "engine/core/World.h"
#include "engine/model/Animation.h"

namespace eng {

AnimationSystem& AnimationSystem::of(World& world) {
  if (auto* s = world.service<AnimationSystem>()) return *s;
  return world.addService(std::make_unique<AnimationSystem>());
}

void AnimationSystem::add(Animation& a) {
  // A second add changes nothing, so no animation is advanced twice a phase.
  if (a.systemSlot_ != Animation::noSlot) return;
  a.systemSlot_ = active_.size();
  active_.push_back(&a);
}

void AnimationSystem::remove(Animation& a) {
  const size_t slot = a.systemSlot_;
  if (slot == Animation::noSlot || slot >= active_.size() || active_[slot] != &a) return;
  // Swap with the last: the order of independent animations does not matter.
  active_[slot] = active_.back();
  // When `a` is itself the last, this writes its own slot, so noSlot must be set afterwards.
  active_[slot]->systemSlot_ = slot;
  active_.pop_back();
  a.systemSlot_ = Animation::noSlot;
}

void AnimationSystem::onPhase(Phase phase, World& world) {
  if (phase != Phase::Animation) return;
  const float dt = world.time().deltaTime();
  for (size_t i = 0; i < active_.size(); ++i) active_[i]->advance(dt);
}

}  // namespace eng
