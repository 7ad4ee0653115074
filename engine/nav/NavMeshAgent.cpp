/*
 * Moves an object over the navigation mesh as one agent of a Detour crowd. Orders plan a route and
 * store it. In each navigation phase beforeCrowd takes in outside moves and settings and feeds the
 * route to the crowd, and afterCrowd copies the simulated position and heading back to the
 * transform. Both sides write the same transform, so the agent records the state after its own
 * writes and treats a different position as a warp. A crowdIndex_ of -1 means it is not in the
 * crowd.
 */
#include "engine/nav/NavMeshAgent.h"

#include <recastnavigation/DetourCommon.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numbers>
#include <string>
#include <type_traits>

#include "engine/core/EngineOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/detail/AgentRoute.h"
#include "engine/nav/detail/NavMeshData.h"

namespace eng {

// planTo takes polygon references as uint32_t; wider ones would be cut short.
static_assert(std::is_same_v<dtPolyRef, uint32_t>, "polygon references are 32-bit here");

ENG_COMPONENT(NavMeshAgent, order::Data) {
  t.field("speed", &NavMeshAgent::speed, "top speed, world units per second");
  t.field("acceleration", &NavMeshAgent::acceleration, "world units per second squared");
  t.field("angularSpeed", &NavMeshAgent::angularSpeed, "turn rate, degrees per second; 0: at once");
  t.field("radius", &NavMeshAgent::radius, "kept from other agents, world units");
  t.field("height", &NavMeshAgent::height, "world units");
  t.field("stoppingDistance", &NavMeshAgent::stoppingDistance,
          "the path ends this close to its end, world units");
}

namespace {
constexpr float kArrived = 0.05f;      // the path ends this close to its end at least
constexpr float kTurnSpeed = 0.1f;     // slower motion leaves the heading alone
constexpr float kWarpMove = 1e-3f;     // a write moving the object less is no warp
constexpr float kSameHeading = 1e-4f;  // radians; a smaller turn leaves the rotation as it is
const glm::vec3 kZero{0.0f};
}  // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::onEnable() {
  Navigation::of(world()).addAgent(*this);
}

void NavMeshAgent::onDisable() {
  if (Navigation* nav = world().service<Navigation>()) nav->removeAgent(*this);
}

// ----- orders -----

bool NavMeshAgent::setDestination(glm::vec3 target) {
  if (!isActiveAndEnabled()) return false;
  detail::NavMeshData* data = Navigation::of(world()).ready();
  if (!data) return false;
  takeWrite(*data);  // plan from where the object was put, not from where the agent last stood
  // takeWrite drops the agent from the crowd when there is no ground near its new place, so
  // membership is tested after it.
  if (crowdIndex_ < 0) return false;
  glm::vec3 goal;
  const dtPolyRef goalRef = data->nearest(target, Navigation::destinationExtents, goal);
  if (!goalRef) return false;
  // planTo halts the agent instead of feeding the route while stopped_ is set, so the flag is
  // cleared first and put back if planning fails. A failed plan leaves the previous route in
  // place.
  const bool wasStopped = stopped_;
  stopped_ = false;  // an order walks on
  if (planTo(*data, goalRef, goal)) return true;
  stopped_ = wasStopped;
  return false;
}

glm::vec3 NavMeshAgent::destination() const {
  return route_ ? route_->goal() : nextPosition();
}

bool NavMeshAgent::hasPath() const {
  return route_ != nullptr;
}

float NavMeshAgent::remainingDistance() const {
  return route_ && data_ ? route_->remaining(nextPosition()) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
  if (!data_ || crowdIndex_ < 0) return kZero;
  return detail::toVec(data_->crowd().getAgent(crowdIndex_)->vel);
}

glm::vec3 NavMeshAgent::nextPosition() const {
  if (!data_ || crowdIndex_ < 0) return transform().position();
  return detail::toVec(data_->crowd().getAgent(crowdIndex_)->npos);
}

void NavMeshAgent::stop() {
  stopped_ = true;
  if (data_) halt(*data_);
}

void NavMeshAgent::resume() {
  if (!stopped_) return;
  stopped_ = false;
  // The route kept by stop() is planned anew from where the agent stands now; if that fails,
  // replan drops it.
  if (data_ && route_) replan(*data_);
}

void NavMeshAgent::resetPath() {
  route_.reset();
  if (data_) halt(*data_);
}

bool NavMeshAgent::warp(glm::vec3 position) {
  if (!isActiveAndEnabled()) return false;
  detail::NavMeshData* data = Navigation::of(world()).ready();
  glm::vec3 ground;
  // Tested before placeAt because placeAt leaves the crowd and forgets the route when it finds no
  // ground. This way such a warp changes nothing.
  if (!data || !data->nearest(position, Navigation::placementExtents, ground)) return false;
  if (!placeAt(*data, position)) return false;
  transform().setPosition(nextPosition());
  noteOwnWrite();
  return true;
}

// ----- crowd membership -----

bool NavMeshAgent::enter(detail::NavMeshData& data) {
  noteOwnWrite();
  return placeAt(data, transform().position());
}

// Joins the crowd at the nearest ground (or moves there); a destination is kept.
bool NavMeshAgent::placeAt(detail::NavMeshData& data, glm::vec3 position) {
  glm::vec3 ground;
  const dtPolyRef ref = data.nearest(position, Navigation::placementExtents, ground);
  if (!ref) {
    leave(data);
    return false;
  }
  dtCrowd& crowd = data.crowd();
  // Moving means leaving and joining again, so the index may change and agent pointers fetched
  // earlier must be fetched again.
  if (crowdIndex_ >= 0) crowd.removeAgent(crowdIndex_);
  dtCrowdAgentParams params{};
  crowdIndex_ = crowd.addAgent(glm::value_ptr(ground), &params);
  if (crowdIndex_ < 0) {
    log("Navigation#agent: the crowd is full (" + std::to_string(data.config().maxAgents) + ")");
    leave(data);
    return false;
  }
  data_ = &data;
  // Forced because the new crowd slot starts with zeroed parameters, even when applied_ already
  // equals the current settings.
  applySettings(data, true);
  // The old route began somewhere else, so it is planned again to the same goal. This needs the
  // new crowdIndex_.
  if (route_ && !replan(data)) route_.reset();
  if (!route_ || stopped_) halt(data);
  return true;
}

void NavMeshAgent::leave(detail::NavMeshData& data) {
  if (crowdIndex_ >= 0) data.crowd().removeAgent(crowdIndex_);
  forget();
}

// Clears only the agent's own state and does not touch the crowd. The stop flag goes too, so an
// agent that joins again is not stopped.
void NavMeshAgent::forget() {
  crowdIndex_ = -1;
  data_ = nullptr;
  route_.reset();
  stopped_ = false;
}

// ----- planning -----

bool NavMeshAgent::planTo(detail::NavMeshData& data, uint32_t goalRef, glm::vec3 goal) {
  dtCrowdAgent* ag = data.crowd().getEditableAgent(crowdIndex_);
  dtPolyRef startRef = ag->corridor.getFirstPoly();
  glm::vec3 start = detail::toVec(ag->npos);
  if (!data.mesh().isValidPolyRef(startRef)) {
    // The ground under it was rebuilt: stand on what is there now.
    startRef = data.nearest(start, Navigation::placementExtents, start);
    if (!startRef) return false;
    ag->corridor.reset(startRef, glm::value_ptr(start));
    dtVcopy(ag->npos, glm::value_ptr(start));
  }
  // Planned into a new object, so a failure leaves route_ as it was.
  auto route = std::make_unique<detail::AgentRoute>();
  if (!route->plan(data, startRef, start, goalRef, goal)) return false;
  route_ = std::move(route);
  if (stopped_) {
    halt(data);
  } else {
    route_->feed(data, crowdIndex_, true);
  }
  return true;
}

bool NavMeshAgent::replan(detail::NavMeshData& data) {
  if (!route_) return false;
  glm::vec3 goal;
  // The goal is looked up again because a rebuild may have replaced its polygon.
  const dtPolyRef goalRef = data.nearest(route_->goal(), Navigation::destinationExtents, goal);
  if (goalRef && planTo(data, goalRef, goal)) return true;
  route_.reset();
  halt(data);
  return false;
}

void NavMeshAgent::meshChanged(detail::NavMeshData& data) {
  if (crowdIndex_ < 0) {
    if (isActiveAndEnabled()) enter(data);  // new ground may have opened under it
    return;
  }
  // A partial route may now reach its goal over new ground, and one that is no longer intact
  // crosses polygons that are gone.
  if (route_ && (route_->partial() || !route_->intact(data.mesh()))) replan(data);
}

// Velocity mode with no velocity: the crowd brakes it (an empty target would
// keep its last steering).
void NavMeshAgent::halt(detail::NavMeshData& data) {
  if (crowdIndex_ >= 0) data.crowd().requestMoveVelocity(crowdIndex_, glm::value_ptr(kZero));
}

void NavMeshAgent::applySettings(detail::NavMeshData& data, bool force) {
  const float now[4] = {std::max(radius, 0.01f), std::max(height, 0.01f), std::max(speed, 0.0f),
                        std::max(acceleration, 0.0f)};
  // Compares the clamped values, so a change from speed -1 to -2 is no change: both are applied as
  // 0.
  if (!force && std::equal(now, now + 4, applied_)) return;
  std::copy(now, now + 4, applied_);
  dtCrowdAgentParams p{};
  p.radius = now[0];
  p.height = now[1];
  p.maxSpeed = now[2];
  p.maxAcceleration = now[3];
  // Both ranges grow with the agent: radius 0.5 gives a query range of 4 and an optimization range
  // of 15.
  p.collisionQueryRange = p.radius * 8.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 1;
  p.queryFilterType = 0;
  data.crowd().updateAgentParameters(crowdIndex_, &p);
}

// ----- each navigation phase -----

void NavMeshAgent::noteOwnWrite() {
  seenSerial_ = transform().changeSerial();
  written_ = transform().position();
}

// Someone else moved the object since the agent last looked: it warps there
// (onto the mesh, for an agent that was off it). Turning it is no warp.
void NavMeshAgent::takeWrite(detail::NavMeshData& data) {
  const Transform& t = transform();
  if (t.changeSerial() == seenSerial_) return;
  const glm::vec3 at = t.position();
  const bool moved = glm::distance(at, written_) > kWarpMove;
  // Recorded before placing, so a place without ground is not tried again in each phase until the
  // object moves once more.
  noteOwnWrite();
  if (moved) placeAt(data, at);
}

void NavMeshAgent::beforeCrowd(detail::NavMeshData& data) {
  // Comes first because it can change crowdIndex_ or drop the agent altogether.
  takeWrite(data);
  if (crowdIndex_ < 0) return;
  applySettings(data, false);
  if (route_ && !stopped_ && !route_->feed(data, crowdIndex_, false)) replan(data);
}

void NavMeshAgent::afterCrowd(detail::NavMeshData& data, float dt) {
  if (crowdIndex_ < 0) return;
  const dtCrowdAgent* ag = data.crowd().getAgent(crowdIndex_);
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
    // Its ground was cut away under it (a building placed on it): step off.
    if (!placeAt(data, detail::toVec(ag->npos))) return;
    // placeAt removed the agent and added it again, so the old pointer may refer to a slot it no
    // longer holds.
    ag = data.crowd().getAgent(crowdIndex_);
  }
  const glm::vec3 at = detail::toVec(ag->npos);
  if (route_) {
    route_->track(*ag, std::max(0.5f, applied_[0]));
    if (!stopped_ && route_->remaining(at) <= std::max(stoppingDistance, kArrived)) {
      // A search cut short on a very long way goes on from here.
      if (!route_->searchCut() || !replan(data) || route_->remaining(at) <= kArrived) {
        // Reached when the route is finished, when replanning failed, or when the new route ends
        // right here. In the second case route_ is already null, and the order of the tests keeps
        // remaining() from being called on it.
        route_.reset();
        halt(data);
      }
    }
  }

  Transform& t = transform();
  const glm::vec3 v = detail::toVec(ag->vel);
  const float flatSpeed = std::sqrt(v.x * v.x + v.z * v.z);
  const bool moved = at != written_;
  float turn = 0.0f, have = 0.0f;
  if (flatSpeed > kTurnSpeed) {
    const glm::vec3 f = t.forward();
    have = std::atan2(f.x, f.z);
    // Headings are angles about y, 0 along +z. The remainder picks the shorter way round: from 170
    // to -170 degrees the difference of -340 becomes 20.
    turn = std::remainder(std::atan2(v.x, v.z) - have, 2.0f * std::numbers::pi_v<float>);
    const float most = glm::radians(angularSpeed) * dt;
    // At 120 degrees per second and a dt of 0.05 the limit is 6 degrees, so a turn of 20 is cut to
    // 6 and continues in later phases.
    if (angularSpeed > 0.0f && std::abs(turn) > most) turn = std::copysign(most, turn);
  }
  // Only what changed is written, in one write when both did.
  const bool turns = std::abs(turn) > kSameHeading;
  if (!moved && !turns) return;
  // Built from the heading alone, so a written turn leaves the object upright.
  const glm::quat facing = glm::angleAxis(have + turn, glm::vec3(0.0f, 1.0f, 0.0f));
  if (moved && turns)
    t.setPositionAndRotation(at, facing);
  else if (moved)
    t.setPosition(at);
  else
    t.setRotation(facing);
  // Without this, takeWrite would take the agent's own step for an outside move and place it again
  // in the next phase.
  noteOwnWrite();
}

}  // namespace eng
