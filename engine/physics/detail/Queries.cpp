/*
 * Runs ray and sphere tests through Bullet callbacks and turns what they collect into engine
 * results. Filtering happens twice: a cheap test on the whole Bullet object, then an exact one on
 * the collider found from the reported child index. The callbacks gather raw candidates, which may
 * repeat a collider, and the public functions sort them and drop the repeats.
 */
#include "engine/physics/detail/Queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Simulation.h"

namespace eng::detail {
namespace {

// A shape that only touches counts for an overlap within this distance, world units.
constexpr float touchTolerance = 1e-4f;

struct Filter {
  LayerMask mask;
  bool hitTriggers;
  bool accepts(const ColliderRec& r) const {
    return mask.contains(r.object->layer()) && (hitTriggers || !r.trigger) &&
           !r.object->destroyPending();
  }
  // Cheap early test on a whole Bullet object; a body's children are tested one by one.
  bool acceptsObject(const btBroadphaseProxy* proxy) const {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* p = static_cast<const Participant*>(o->getUserPointer());
    if (!p) return false;
    // A body passes unseen because its children may differ in layer; addSingleResult() tests the
    // child that was hit. An object of its own has one record, which can be judged here.
    return p->isBody || accepts(*static_cast<const ColliderRec*>(p));
  }
};

struct Candidate {
  ColliderRec* rec;
  float fraction;
  btVector3 normal;
};

class RayCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(Filter filter, bool all) : filter_(filter), all_(all) {
    // Rays see the front faces of meshes only, so one that starts inside a
    // closed mesh leaves it without a hit (convex shapes do so by themselves).
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.acceptsObject(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound Bullet puts the child's index in m_triangleIndex. For a mesh the same field
    // holds a triangle number, which does no harm: colliderOf() looks at the index for bodies
    // only.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* rec = Simulation::colliderOf(r.m_collisionObject, child);
    // Returning the fraction unchanged keeps the ray at its present length, so a rejected collider
    // does not hide what lies behind it.
    if (!rec || !filter_.accepts(*rec)) return m_closestHitFraction;
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() > 0) n.normalize();
    if (all_) {
      // The ray is not shortened in this mode, so Bullet goes on to report colliders farther away.
      hits.push_back({rec, r.m_hitFraction, n});
      return m_closestHitFraction;
    }
    if (hits.empty())
      hits.push_back({rec, r.m_hitFraction, n});
    else if (r.m_hitFraction < hits[0].fraction)
      hits[0] = {rec, r.m_hitFraction, n};
    // Shortening the ray to the nearest hit lets Bullet skip whatever lies beyond it.
    m_closestHitFraction = hits[0].fraction;
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;
  }
  std::vector<Candidate> hits;

 private:
  Filter filter_;
  bool all_;
};

RaycastHit toHit(const Candidate& c, const btVector3& from, const btVector3& to) {
  RaycastHit h;
  // The fraction runs over the clamped segment from start to end: on a 20 unit ray, 0.25 gives a
  // point and a distance of 5 units.
  h.point = toGlm(from.lerp(to, c.fraction));
  h.normal = toGlm(c.normal);
  h.distance = (to - from).length() * c.fraction;
  h.collider = c.rec->collider;
  // A collider that belongs to a body reports the body's object here, which may be an ancestor of
  // its own; h.collider still names the exact part.
  h.object = c.rec->body ? c.rec->body->object : c.rec->object;
  if (c.rec->body) h.rigidbody = c.rec->body->rb;
  return h;
}

// Runs the ray; false when it cannot hit anything.
bool cast(const Simulation& sim, const Ray& ray, float maxDistance, RayCallback& cb,
          btVector3& from, btVector3& to) {
  const float len = glm::length(ray.direction);
  // The negated comparisons are also true for NaN, so a zero or NaN direction and a zero, negative
  // or NaN distance end here, before the division by len.
  if (!(len > 0.0f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) return false;
  const float distance = std::min(maxDistance, Physics::maxRayDistance);
  from = bt(ray.origin);
  // The direction's length does not matter: (0, 0, 2) with distance 10 ends 10 units along z, not
  // 20. An infinite distance has been cut to the maximum above.
  to = bt(ray.origin + ray.direction / len * distance);
  sim.world().rayTest(from, to, cb);
  return true;
}

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(Filter filter, const btCollisionObject* probe) : filter_(filter), probe_(probe) {
    m_closestDistanceThreshold = touchTolerance;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.acceptsObject(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    if (cp.getDistance() > touchTolerance) return 0;
    // Bullet may hand over the two objects in either order, so the probe is recognised by its
    // address and the index is taken from the other side.
    const bool firstIsProbe = w0->getCollisionObject() == probe_;
    const btCollisionObject* other =
        firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderRec* rec = Simulation::colliderOf(other, firstIsProbe ? i1 : i0);
    if (rec && filter_.accepts(*rec)) found.push_back(rec);
    return 0;
  }
  std::vector<ColliderRec*> found;

 private:
  Filter filter_;
  const btCollisionObject* probe_;
};

}  // namespace

std::optional<RaycastHit> Queries::raycast(const Simulation& sim, const Ray& ray, float maxDistance,
                                           LayerMask mask, bool hitTriggers) {
  RayCallback cb({mask, hitTriggers}, false);
  btVector3 from, to;
  if (!cast(sim, ray, maxDistance, cb, from, to) || cb.hits.empty()) return std::nullopt;
  return toHit(cb.hits[0], from, to);
}

std::vector<RaycastHit> Queries::raycastAll(const Simulation& sim, const Ray& ray,
                                            float maxDistance, LayerMask mask, bool hitTriggers) {
  RayCallback cb({mask, hitTriggers}, true);
  btVector3 from, to;
  std::vector<RaycastHit> out;
  if (!cast(sim, ray, maxDistance, cb, from, to)) return out;
  auto& hits = cb.hits;
  // Equal fractions fall back to the identifier, so the order does not depend on how Bullet walks
  // its tree.
  std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.rec->id < b.rec->id;
  });
  std::vector<int32_t> seen;
  for (const Candidate& c : hits) {
    // The hits are sorted by now, so the one kept for a collider is its nearest.
    if (std::find(seen.begin(), seen.end(), c.rec->id) != seen.end())
      continue;  // a mesh hits often
    seen.push_back(c.rec->id);
    out.push_back(toHit(c, from, to));
  }
  return out;
}

std::vector<Ref<Collider>> Queries::overlapSphere(const Simulation& sim, glm::vec3 center,
                                                  float radius, LayerMask mask, bool hitTriggers) {
  std::vector<Ref<Collider>> out;
  // Rejects negative and NaN radii. Zero passes and becomes a tiny sphere below, so a point query
  // works.
  if (!(radius >= 0.0f)) return out;
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
  OverlapCallback cb({mask, hitTriggers}, &probe);
  // The probe is passed in without being added to the world, so it can live on the stack and
  // leaves no pair behind.
  sim.world().contactTest(&probe, cb);
  auto& found = cb.found;
  // A collider is found once per contact point. Sorting by identifier puts its repeats side by
  // side, as unique() needs, and fixes the order of the result.
  std::sort(found.begin(), found.end(),
            [](const ColliderRec* a, const ColliderRec* b) { return a->id < b->id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  out.reserve(found.size());
  for (ColliderRec* r : found) out.emplace_back(r->collider);
  return out;
}

}  // namespace eng::detail
