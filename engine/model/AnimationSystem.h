#pragma once
// Steps every enabled Animation of the world in the animation phase: clip time
// moves by the scaled frame time times the clip's speed, then the nodes are posed.
#include <cstddef>
#include <vector>

#include "engine/core/Service.h"

namespace eng {

class Animation;

class AnimationSystem : public Service {
 public:
  // The world's animation service, added on first use.
  static AnimationSystem& of(World& world);

  // Animations register while enabled and active (their enable and disable hooks).
  void add(Animation& animation);
  void remove(Animation& animation);
  size_t activeCount() const { return active_.size(); }

  void onPhase(Phase phase, World& world) override;

 private:
  std::vector<Animation*> active_;  // unregistered in Animation::onDisable
};

}  // namespace eng
