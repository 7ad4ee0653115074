/*
 * Plans a whole way over the mesh once, then hands it to the crowd in stretches, since a crowd
 * corridor is too short for a long route. A successful plan comes first, then feed with start set,
 * then track and feed as the agent walks. The polygons serve feeding and validity checks, the
 * corners serve distances.
 */
#include "engine/nav/detail/AgentRoute.h"

#include <recastnavigation/DetourCommon.h>
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec2.hpp>

namespace eng::detail {

namespace {
constexpr int kStretch = 200;         // polygons per stretch (the crowd's corridor holds 255)
constexpr int kRefillBelow = 48;      // refill once the crowd has fewer left
constexpr float kSameCorner = 1e-4f;  // squared distance of one corner seen twice

float flatDistance2(glm::vec3 a, glm::vec3 b) {
  const glm::vec2 d(a.x - b.x, a.z - b.z);
  return glm::dot(d, d);
}
}  // namespace

// The members change only after every query has succeeded, so a failed plan leaves the old route
// whole.
bool AgentRoute::plan(NavMeshData& data, dtPolyRef startRef, glm::vec3 start, dtPolyRef goalRef,
                      glm::vec3 goal) {
  dtNavMeshQuery& q = data.query();
  std::vector<dtPolyRef>& polys = data.scratchPolys();
  polys.resize(kMaxPolys);
  int count = 0;
  const dtStatus status = q.findPath(startRef, goalRef, glm::value_ptr(start), glm::value_ptr(goal),
                                     &data.filter(), polys.data(), &count, kMaxPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  const dtPolyRef last = polys[static_cast<size_t>(count) - 1];

  // When the goal is out of reach, the search ends in another polygon, and the way stops at that
  // polygon's closest point to the goal.
  glm::vec3 end = goal;
  const bool shortOfGoal = last != goalRef;
  if (shortOfGoal && dtStatusFailed(q.closestPointOnPoly(last, glm::value_ptr(goal),
                                                         glm::value_ptr(end), nullptr)))
    return false;

  // Room for the start, the end and one corner at each crossing between polygons.
  std::vector<float>& points = data.scratchPoints();
  points.resize(static_cast<size_t>(count + 2) * 3);
  int npoints = 0;
  if (dtStatusFailed(q.findStraightPath(glm::value_ptr(start), glm::value_ptr(end), polys.data(),
                                        count, points.data(), nullptr, nullptr, &npoints, count + 2,
                                        0)) ||
      npoints == 0)
    return false;

  // Copied, because feed reuses the scratch list.
  polys_ = std::vector<dtPolyRef>(polys.begin(), polys.begin() + count);
  std::vector<Corner> corners;
  corners.reserve(static_cast<size_t>(std::max(npoints, 2)));
  for (int i = 0; i < npoints; ++i)
    corners.push_back({toVec(&points[static_cast<size_t>(i) * 3]), 0.0f});
  // Start and end may merge into one corner; doubling it keeps next_ = 1 valid.
  if (corners.size() == 1) corners.push_back({end, 0.0f});
  // Summed from the end backwards: corners at 0, 3 and 7 on a line get tails 7, 4 and 0, so
  // remaining at 1 gives 2 + 4 = 6.
  for (size_t i = corners.size() - 1; i-- > 0;)
    corners[i].tail = corners[i + 1].tail + glm::distance(corners[i].at, corners[i + 1].at);
  corners_ = std::move(corners);
  goal_ = goal;
  next_ = 1;
  fed_ = 0;
  partial_ = shortOfGoal;
  searchCut_ =
      dtStatusDetail(status, DT_OUT_OF_NODES) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
  return true;
}

std::vector<glm::vec3> AgentRoute::corners() const {
  std::vector<glm::vec3> points;
  points.reserve(corners_.size());
  for (const Corner& c : corners_) points.push_back(c.at);
  return points;
}

float AgentRoute::remaining(glm::vec3 position) const {
  const Corner& c = corners_[next_];
  return glm::distance(position, c.at) + c.tail;
}

// next_ only moves forward and stops at the last corner. Without a match among the next eight
// corners, those within reach on the ground plane count as passed, whatever their height.
void AgentRoute::track(const dtCrowdAgent& agent, float reach) {
  const size_t last = corners_.size() - 1;
  if (next_ >= last) return;
  if (agent.ncorners > 0) {
    // The crowd steers along the same portals, so its next corner is one of ours.
    const glm::vec3 steer = toVec(agent.cornerVerts);
    for (size_t j = next_; j <= last && j < next_ + 8; ++j) {
      const glm::vec3 d = corners_[j].at - steer;
      if (glm::dot(d, d) < kSameCorner) {
        next_ = j;
        return;
      }
    }
  }
  const glm::vec3 at = toVec(agent.npos);
  while (next_ < last && flatDistance2(at, corners_[next_].at) < reach * reach) ++next_;
}

bool AgentRoute::feed(NavMeshData& data, int agentIndex, bool start) {
  dtCrowdAgent* ag = data.crowd().getEditableAgent(agentIndex);
  // A route of 500 polygons starts with 200; with 47 left it gains 153, and at the next refill the
  // last 147.
  if (!start && (fed_ >= polys_.size() || ag->corridor.getPathCount() >= kRefillBelow)) return true;
  std::vector<dtPolyRef>& stretch = data.scratchPolys();
  stretch.clear();
  if (start) {
    fed_ = 0;
  } else {
    // New polygons join on only if the corridor still ends where the last feed did; otherwise the
    // chain would have a gap.
    if (ag->corridor.getLastPoly() != polys_[fed_ - 1]) return false;
    const dtPolyRef* left = ag->corridor.getPath();
    stretch.assign(left, left + ag->corridor.getPathCount());
  }
  const size_t room = static_cast<size_t>(std::max(1, kStretch - static_cast<int>(stretch.size())));
  const size_t take = std::min(room, polys_.size() - fed_);
  stretch.insert(stretch.end(), polys_.begin() + static_cast<std::ptrdiff_t>(fed_),
                 polys_.begin() + static_cast<std::ptrdiff_t>(fed_ + take));
  fed_ += take;

  glm::vec3 target = end();
  if (fed_ < polys_.size()) {
    // A stretch ends inside its last polygon, on the side toward the end.
    const glm::vec3 toward = end();
    data.query().closestPointOnPoly(stretch.back(), glm::value_ptr(toward), glm::value_ptr(target),
                                    nullptr);
  }
  // The target is set as already valid, so the crowd follows this corridor instead of requesting a
  // path of its own.
  ag->corridor.setCorridor(glm::value_ptr(target), stretch.data(),
                           static_cast<int>(stretch.size()));
  ag->boundary.reset();
  ag->targetRef = stretch.back();
  dtVcopy(ag->targetPos, glm::value_ptr(target));
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0.0f;
  ag->partial = false;
  return true;
}

// Rebuilding a tile invalidates its old refs. Polygons already walked are checked too.
bool AgentRoute::intact(const dtNavMesh& mesh) const {
  return std::all_of(polys_.begin(), polys_.end(),
                     [&mesh](dtPolyRef r) { return mesh.isValidPolyRef(r); });
}

}  // namespace eng::detail
