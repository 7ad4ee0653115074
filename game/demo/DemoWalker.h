#pragma once
// A figure of the engine's demo scene: walks between waypoints on the
// navigation mesh, running on the way and idling a moment at each point,
// with a life bar floating over it.
#include <string>
#include <vector>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace eng {
class Animation;
class Image;
class NavMeshAgent;
}  // namespace eng

class DemoWalker : public eng::Behaviour {
 public:
  std::vector<glm::vec3> waypoints;  // world positions visited in a random order
  float pause = 1.5f;                // seconds of idling at a waypoint
  eng::Template lifeBar;             // bar shown over the figure on "Canvas3D"
  float barHeight = 2.4f;            // world units above the feet

  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void walkOn();
  eng::Ref<eng::NavMeshAgent> agent_;
  eng::Ref<eng::Animation> animation_;
  eng::Ref<eng::Object> bar_;
  eng::Ref<eng::Image> fill_;
  float idle_ = 0.0f;  // seconds left idling; 0 while walking
  // What was last written to the bar's transform (world space).
  glm::vec3 barAt_{NAN};
  glm::quat barFacing_{NAN, NAN, NAN, NAN};
  float life_ = 1.0f;  // the bar's fill, drifting for show
};
