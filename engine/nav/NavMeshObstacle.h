#pragma once
// A box that blocks the navigation mesh while enabled: the tiles under it are
// rebuilt without the ground it covers (widened by the agents' radius), and
// every path through them is planned again. Moving or resizing it recuts the
// mesh; only its turn about the vertical axis counts.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class NavMeshObstacle : public Behaviour {
 public:
  glm::vec3 size{1.0f};    // box size along the object's own axes (times its scale), world units
  glm::vec3 center{0.0f};  // box centre in the object's own axes, world units
  bool carve = true;       // cuts the mesh; false keeps it a marker only (for objects that walk)

  // The box is cut into the current navigation mesh.
  bool isCarving() const { return !cutRefs_.empty(); }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Navigation;

  // Tile-cache obstacles, empty while nothing is cut: a box wider than the
  // tiles is cut in pieces, since the cache cuts each into a few tiles only.
  std::vector<uint32_t> cutRefs_;
  // What the last look saw, to skip the box sums while nothing changes.
  bool seen_ = false;
  uint64_t seenSerial_ = 0;
  glm::vec3 seenSize_{0.0f};
  glm::vec3 seenCenter_{0.0f};
  bool seenCarve_ = false;
  // The box as cut, world space, widened for the agents.
  glm::vec3 cutCenter_{0.0f};
  glm::vec3 cutHalf_{0.0f};
  float cutYaw_ = 0.0f;  // radians
};

}  // namespace eng
