#pragma once
// Engine-private. The whole way an agent was sent, planned at once: the
// polygons from its place to the goal and the corners of the shortest line
// through them. The crowd is handed the polygons a stretch at a time (its
// corridor holds 256), so routes of any length arrive, and the corners give
// the distance left.
#include <cstddef>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/nav/detail/NavMeshData.h"

namespace eng::detail {

class AgentRoute {
 public:
  static constexpr int kMaxPolys = 8192;  // longest plan, in polygons

  // Plans from start (on startRef) to goal (on goalRef); false when Detour
  // finds no way at all. A goal out of reach ends at the nearest reachable point.
  bool plan(NavMeshData& data, dtPolyRef startRef, glm::vec3 start, dtPolyRef goalRef,
            glm::vec3 goal);

  glm::vec3 goal() const { return goal_; }
  glm::vec3 end() const { return corners_.back().at; }
  std::vector<glm::vec3> corners() const;
  // The plan stops short of the goal (out of reach, or the search ran out).
  bool partial() const { return partial_; }
  bool searchCut() const { return searchCut_; }

  // Path length left from a position on the way.
  float remaining(glm::vec3 position) const;
  // Moves on to the corner the crowd now steers for (or one reached).
  void track(const dtCrowdAgent& agent, float reach);
  // Hands the crowd its next stretch when its corridor runs short, or the
  // first stretch when start is set; false when the crowd's corridor no
  // longer ends where the last stretch did (plan again).
  bool feed(NavMeshData& data, int agentIndex, bool start);
  // No tile under the path was rebuilt since it was planned.
  bool intact(const dtNavMesh& mesh) const;

 private:
  struct Corner {
    glm::vec3 at;
    float tail;  // path length from here to the end
  };
  // Sized to the plan: an agent keeps only what its way needs.
  std::vector<dtPolyRef> polys_;
  std::vector<Corner> corners_;  // the first is the start
  glm::vec3 goal_{0.0f};
  size_t next_ = 1;  // corner walked toward
  size_t fed_ = 0;   // polygons handed to the crowd
  bool partial_ = false;
  bool searchCut_ = false;
};

}  // namespace eng::detail
