#include "engine/nav/Navigation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/nav/detail/AgentRoute.h"
#include "engine/nav/detail/NavMeshData.h"

namespace eng {

namespace {

// Moves smaller than these leave an obstacle's cut as it is.
constexpr float kRecutMove = 0.25f;
constexpr float kRecutSize = 0.05f;
constexpr float kRecutTurn = 2.0f * std::numbers::pi_v<float> / 180.0f;

// A walkable object's meshes count, and those below it (a model's nodes).
void collectWalkable(Object& o, detail::BuildGeometry& geom, bool underWalkable = false) {
  if (!o.activeInHierarchy()) return;
  const auto* walkable = o.get<NavMeshWalkable>();
  const bool marked = underWalkable || (walkable && walkable->enabled());
  const auto* filter = o.get<MeshFilter>();
  if (marked && filter && filter->mesh) {
    const Mesh& mesh = *filter->mesh;
    const glm::mat4& m = o.transform().localToWorld();
    // A mirroring transform turns faces over; swap two corners to keep them up.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    auto world = [&](uint32_t i) { return glm::vec3(m * glm::vec4(mesh.positions[i], 1.0f)); };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
      if (std::max({a, b, c}) >= mesh.positions.size()) continue;
      if (mirrored) {
        geom.add(world(a), world(c), world(b));
      } else {
        geom.add(world(a), world(b), world(c));
      }
    }
  }
  for (Object* child : o.children()) collectWalkable(*child, geom, marked);
}

detail::BuildConfig configOf(World& world) {
  detail::BuildConfig c;
  if (const auto* s = world.findComponent<NavMeshSettings>()) {
    c.cellSize = s->cellSize;
    c.cellHeight = s->cellHeight;
    c.tileSize = s->tileSize;
    c.agentRadius = s->agentRadius;
    c.agentHeight = s->agentHeight;
    c.maxClimb = s->maxClimb;
    c.maxSlope = s->maxSlope;
    c.maxAgents = s->maxAgents;
    c.maxObstacles = s->maxObstacles;
  }
  return c.clamped();
}

}  // namespace

Navigation& Navigation::of(World& world) {
  if (Navigation* nav = world.service<Navigation>()) return *nav;
  return world.addService(std::make_unique<Navigation>(world));
}

Navigation::Navigation(World& world) : world_(world) {}

Navigation::~Navigation() {
  drop();
}

// ----- the mesh -----

void Navigation::rebuild() {
  drop();
  buildDue_ = false;
  detail::BuildGeometry geom;
  for (Object* root : world_.roots()) collectWalkable(*root, geom);
  if (geom.triangleCount() == 0) return;  // a scene without ground (a menu)
  std::string error;
  data_ = detail::NavMeshData::build(geom, configOf(world_), error);
  if (!data_) {
    log("Navigation#rebuild: " + error);
    return;
  }
  newObstacles_.clear();
  for (NavMeshObstacle* o : obstacles_) cut(*o);
  data_->update();
  for (NavMeshAgent* a : agents_)
    if (!a->isOnNavMesh()) a->enter(*data_);
}

void Navigation::drop() {
  for (NavMeshAgent* a : agents_) a->forget();
  for (NavMeshObstacle* o : obstacles_) {
    o->cutRefs_.clear();
    o->seen_ = false;
  }
  data_.reset();
}

// Orders and queries come here, many a frame: only obstacles switched on or
// off since the last look are cut; moves are looked for once a frame.
detail::NavMeshData* Navigation::ready() {
  if (buildDue_) rebuild();
  if (!data_) return nullptr;
  if (!newObstacles_.empty()) {
    for (NavMeshObstacle* o : newObstacles_) cut(*o);
    newObstacles_.clear();
  }
  if (data_->update()) meshChanged();
  return data_.get();
}

bool Navigation::hasMesh() {
  return ready() != nullptr;
}

int Navigation::polygonCount() {
  detail::NavMeshData* data = ready();
  return data ? data->polygonCount() : 0;
}

void Navigation::onSceneUnloading(World&) {
  drop();
  buildDue_ = true;
}

void Navigation::onSceneLoaded(World&) {
  rebuild();
}

// ----- queries -----

std::optional<glm::vec3> Navigation::samplePosition(glm::vec3 point, float maxDistance) {
  detail::NavMeshData* data = ready();
  if (!data || !(maxDistance >= 0.0f)) return std::nullopt;
  glm::vec3 found;
  if (!data->nearest(point, glm::vec3(maxDistance), found)) return std::nullopt;
  if (glm::distance(point, found) > maxDistance) return std::nullopt;
  return found;
}

std::vector<glm::vec3> Navigation::findPath(glm::vec3 from, glm::vec3 to) {
  detail::NavMeshData* data = ready();
  if (!data) return {};
  glm::vec3 start, goal;
  const dtPolyRef startRef = data->nearest(from, placementExtents, start);
  const dtPolyRef goalRef = data->nearest(to, destinationExtents, goal);
  detail::AgentRoute route;
  if (!startRef || !goalRef || !route.plan(*data, startRef, start, goalRef, goal)) return {};
  return route.corners();
}

// ----- agents and obstacles -----

void Navigation::addAgent(NavMeshAgent& agent) {
  agent.navSlot_ = agents_.size();
  agents_.push_back(&agent);
  if (!buildDue_ && data_) agent.enter(*data_);  // else placed when the mesh is built
}

void Navigation::removeAgent(NavMeshAgent& agent) {
  if (data_) {
    agent.leave(*data_);
  } else {
    agent.forget();
  }
  // Swapped with the last: removal costs the same however many walk.
  const size_t slot = agent.navSlot_;
  if (slot < agents_.size() && agents_[slot] == &agent) {
    agents_[slot] = agents_.back();
    agents_[slot]->navSlot_ = slot;
    agents_.pop_back();
  }
}

void Navigation::addObstacle(NavMeshObstacle& obstacle) {
  obstacle.seen_ = false;
  obstacles_.push_back(&obstacle);
  newObstacles_.push_back(&obstacle);
}

void Navigation::removeObstacle(NavMeshObstacle& obstacle) {
  if (data_)
    for (uint32_t ref : obstacle.cutRefs_) data_->removeBox(ref);
  obstacle.cutRefs_.clear();
  std::erase(obstacles_, &obstacle);
  std::erase(newObstacles_, &obstacle);
}

// Cuts the obstacle's box where it stands now, unless nothing changed since
// the last look; the tiles are rebuilt by the next update.
void Navigation::cut(NavMeshObstacle& o) {
  const Transform& t = o.transform();
  const bool cut = !o.cutRefs_.empty();
  if (o.seen_ && o.seenSerial_ == t.changeSerial() && o.seenSize_ == o.size &&
      o.seenCenter_ == o.center && o.seenCarve_ == o.carve && (cut || !o.carve))
    return;
  o.seen_ = true;
  o.seenSerial_ = t.changeSerial();
  o.seenSize_ = o.size;
  o.seenCenter_ = o.center;
  o.seenCarve_ = o.carve;
  auto uncut = [&] {
    for (uint32_t ref : o.cutRefs_) data_->removeBox(ref);
    o.cutRefs_.clear();
  };
  if (!o.carve) {
    uncut();
    return;
  }
  // Widened by the agents' clearance, and reaching down by their height:
  // ground just under the box leaves no room to stand either.
  const detail::BuildConfig& config = data_->config();
  glm::vec3 center = t.transformPoint(o.center);
  glm::vec3 half = glm::abs(o.size * t.lossyScale()) * 0.5f;
  half += glm::vec3(config.agentRadius, config.agentHeight * 0.5f, config.agentRadius);
  center.y -= config.agentHeight * 0.5f;
  const glm::vec3 f = t.forward();
  const float yaw = std::atan2(f.x, f.z);
  if (cut) {
    const float turn = std::abs(std::remainder(yaw - o.cutYaw_, 2.0f * std::numbers::pi_v<float>));
    const glm::vec3 grown = glm::abs(half - o.cutHalf_);
    if (glm::distance(center, o.cutCenter_) < kRecutMove && turn < kRecutTurn &&
        std::max({grown.x, grown.y, grown.z}) < kRecutSize)
      return;
    uncut();
  }
  // The cache marks a box only in the tiles its turned square of 1.41 x its
  // larger half touches, eight at most: pieces no wider than a tile touch four.
  const float limit = config.tileWorldSize() / (2.0f * 1.42f);
  const int across = std::max(1, static_cast<int>(std::ceil(half.x / limit)));
  const int along = std::max(1, static_cast<int>(std::ceil(half.z / limit)));
  const glm::vec3 piece(half.x / static_cast<float>(across), half.y,
                        half.z / static_cast<float>(along));
  const glm::vec3 ownX(std::cos(yaw), 0.0f, -std::sin(yaw)),
      ownZ(std::sin(yaw), 0.0f, std::cos(yaw));
  auto cutPieces = [&] {
    for (int i = 0; i < across; ++i)
      for (int k = 0; k < along; ++k) {
        const float u = (2.0f * static_cast<float>(i) + 1.0f) * piece.x - half.x;
        const float v = (2.0f * static_cast<float>(k) + 1.0f) * piece.z - half.z;
        const uint32_t ref = data_->addBox(center + ownX * u + ownZ * v, piece, yaw);
        if (!ref) return false;
        o.cutRefs_.push_back(ref);
      }
    return true;
  };
  if (!cutPieces()) uncut();  // all of the box or none
  o.cutCenter_ = center;
  o.cutHalf_ = half;
  o.cutYaw_ = yaw;
  if (o.cutRefs_.empty() && !reportedFull_) {
    reportedFull_ = true;
    log("Navigation#obstacle: the tile cache is full (" + std::to_string(config.maxObstacles) +
        ")");
  }
}

void Navigation::meshChanged() {
  for (NavMeshAgent* a : agents_) a->meshChanged(*data_);
}

// ----- the frame -----

void Navigation::onPhase(Phase phase, World& world) {
  if (phase != Phase::Navigation) return;
  if (buildDue_) rebuild();
  if (!data_) return;
  // Once a frame, every obstacle: moved, resized or switched to carving.
  newObstacles_.clear();
  for (NavMeshObstacle* o : obstacles_) cut(*o);
  detail::NavMeshData* data = ready();
  for (NavMeshAgent* a : agents_) a->beforeCrowd(*data);
  const float dt = world.time().deltaTime();
  if (dt > 0.0f) data->crowd().update(dt, nullptr);
  for (NavMeshAgent* a : agents_) a->afterCrowd(*data, dt);
}

}  // namespace eng
