#pragma once
// A figure of the menu scene that runs endlessly from one of three starts to the same goal.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class NavMeshAgent;
}

class CourirMenu : public eng::Behaviour {
 public:
  eng::Ref<eng::NavMeshAgent> agent;  // the agent on this object when empty
  float dt = 0;                       // seconds since the last look
  glm::vec3 pos{0, 0, 0};             // the goal
  int32_t random = 0;                 // the last draw, 0-149

  void onStart() override;
  void onUpdate() override;
};
