#pragma once
// The navigation service: a tiled navigation mesh built, at each scene load,
// from the objects marked NavMeshWalkable; NavMeshObstacle boxes recut it
// while the game runs; the crowd of NavMeshAgents walks it. In the navigation
// phase the crowd moves by the scaled frame time and each agent's object
// follows its agent. Rules: engine/SEMANTICS.md, "Navigation".
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace eng {

class NavMeshAgent;
class NavMeshObstacle;
namespace detail {
class NavMeshData;
}

class Navigation : public Service {
 public:
  // Half size of the box searched for ground under an agent that is enabled or
  // moved, world units.
  inline static const glm::vec3 placementExtents{2.0f, 8.0f, 2.0f};
  // Half size of the box searched for ground at an agent's destination, world units.
  inline static const glm::vec3 destinationExtents{10.0f, 20.0f, 10.0f};

  // The world's navigation, added on first use.
  static Navigation& of(World& world);
  explicit Navigation(World& world);
  ~Navigation() override;

  // Builds the mesh now from the walkable objects (tests that make ground in
  // code; scenes build at load). Agents stand on it again without a path.
  void rebuild();
  bool hasMesh();
  int polygonCount();  // 0 without a mesh

  // The nearest point of the mesh no farther than maxDistance (world units).
  std::optional<glm::vec3> samplePosition(glm::vec3 point, float maxDistance);
  // Corners of the shortest way from one point to another (each taken to the
  // nearest ground, as an agent's would be); empty without ground near either.
  // A goal out of reach ends at its nearest reachable point.
  std::vector<glm::vec3> findPath(glm::vec3 from, glm::vec3 to);

  void onPhase(Phase phase, World& world) override;
  void onSceneUnloading(World& world) override;
  void onSceneLoaded(World& world) override;

  // Engine-internal: the components register while enabled.
  void addAgent(NavMeshAgent& agent);
  void removeAgent(NavMeshAgent& agent);
  void addObstacle(NavMeshObstacle& obstacle);
  void removeObstacle(NavMeshObstacle& obstacle);
  // The mesh (built first when due) with the obstacles switched on or off since
  // the last look cut in; moved ones are cut in each navigation phase. Costs
  // nothing more for every obstacle standing. Null without a mesh.
  detail::NavMeshData* ready();

 private:
  void drop();
  void cut(NavMeshObstacle& obstacle);
  void meshChanged();

  World& world_;
  std::unique_ptr<detail::NavMeshData> data_;
  bool buildDue_ = true;
  bool reportedFull_ = false;
  std::vector<NavMeshAgent*> agents_;           // enabled; each knows its slot
  std::vector<NavMeshObstacle*> obstacles_;     // enabled
  std::vector<NavMeshObstacle*> newObstacles_;  // enabled since the last look, to cut
};

}  // namespace eng
