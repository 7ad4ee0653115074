#pragma once
// A walker on the navigation mesh, moved by the crowd (which steers it round
// walls and other agents). While enabled it stands on the mesh if there is
// ground within Navigation::placementExtents of its object; otherwise it is
// off the mesh and orders do nothing. In the navigation phase its object
// follows it and turns toward its motion; writing the object's position
// warps it there (at the next navigation phase, or at once when an order
// follows, so the order is planned from the new place).
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Behaviour.h"

namespace eng {

class Navigation;
namespace detail {
class AgentRoute;
class NavMeshData;
}  // namespace detail

class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;             // top speed, world units per second; >= 0
  float acceleration = 8.0f;      // world units per second squared; >= 0
  float angularSpeed = 360.0f;    // turn toward the motion, degrees per second; 0 turns at once
  float radius = 0.5f;            // kept from other agents, world units; > 0
  float height = 2.0f;            // world units; > 0
  float stoppingDistance = 0.0f;  // the path ends this close to its end, world units; >= 0

  NavMeshAgent();
  ~NavMeshAgent() override;

  // Plans the whole way to target (taken to the nearest ground within
  // Navigation::destinationExtents) and walks it; a target out of reach is
  // walked to its nearest reachable point. Resumes a stopped agent. False,
  // with the old path kept, when the agent is off the mesh or no ground is near.
  bool setDestination(glm::vec3 target);
  // Where the path leads (the destination as taken); the agent's place without one.
  glm::vec3 destination() const;
  bool hasPath() const;
  // Length of the path still to walk, world units: exact once planned, 0 without a path.
  float remainingDistance() const;
  // The crowd's velocity, world units per second; 0 off the mesh.
  glm::vec3 velocity() const;
  // The agent's simulated place; the object's position off the mesh.
  glm::vec3 nextPosition() const;

  // Halts (slowing at its acceleration) and keeps the path; resume or a new order walks on.
  void stop();
  void resume();
  bool isStopped() const { return stopped_; }
  // Drops the path; the agent slows to a halt.
  void resetPath();

  bool isOnNavMesh() const { return crowdIndex_ >= 0; }
  // Moves the agent and its object to the nearest ground around position and
  // walks on to its destination; false, and nothing changes, when there is none.
  bool warp(glm::vec3 position);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Navigation;

  // Called by Navigation.
  bool enter(detail::NavMeshData& data);                 // join the crowd at the object's place
  void leave(detail::NavMeshData& data);                 // leave the crowd, dropping the path
  void forget();                                         // the mesh is gone
  void takeWrite(detail::NavMeshData& data);             // warp to a place written by others
  void beforeCrowd(detail::NavMeshData& data);           // warps, settings, the next stretch
  void afterCrowd(detail::NavMeshData& data, float dt);  // arrival, the object follows
  void meshChanged(detail::NavMeshData& data);           // plan again if the path was cut

  bool placeAt(detail::NavMeshData& data, glm::vec3 position);
  bool replan(detail::NavMeshData& data);
  bool planTo(detail::NavMeshData& data, uint32_t goalRef, glm::vec3 goal);
  void halt(detail::NavMeshData& data);
  void applySettings(detail::NavMeshData& data, bool force);
  void noteOwnWrite();

  int crowdIndex_ = -1;  // slot in the crowd, -1 while off the mesh
  size_t navSlot_ = 0;   // place in the navigation's list of enabled agents
  bool stopped_ = false;
  uint64_t seenSerial_ = 0;                    // transform serial after the last write seen
  glm::vec3 written_{0.0f};                    // the object's position after the last write seen
  float applied_[4] = {};                      // radius, height, speed, acceleration the crowd has
  std::unique_ptr<detail::AgentRoute> route_;  // null without a path
  detail::NavMeshData* data_ = nullptr;        // the mesh it stands on, set while in the crowd
};

}  // namespace eng
