/*
 * Answers Bullet's broadphase from a symmetric matrix of layer bits and the Participant behind
 * each object's user pointer. Bullet asks when a pair forms, so a changed matrix reaches existing
 * pairs only after their objects are re-added; the revision count tells the simulation when to do
 * that.
 */
#include "engine/physics/detail/LayerFilter.h"

#include "engine/physics/detail/Records.h"

namespace eng::detail {

LayerFilter::LayerFilter() {
  collides_.fill(~0u);
}

void LayerFilter::ignore(int a, int b, bool ignored) {
  const uint32_t before = collides_[a];
  const uint32_t beforeB = collides_[b];
  if (ignored) {
    // Both rows change together: ignore(0, 3, true) clears bit 3 of row 0 and bit 0 of row 3.
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
  // Repeating a setting leaves the revision alone, which spares the simulation a needless
  // re-adding.
  if (collides_[a] != before || collides_[b] != beforeB) ++revision_;
}

bool LayerFilter::meet(const Participant& a, const Participant& b, const LayerFilter& layers) {
  if (a.owner == b.owner || !a.solid || !b.solid) return false;
  if (layers.ignored(a.layer, b.layer)) return false;
  return a.trigger || b.trigger || a.dynamic || b.dynamic;
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
  auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
  auto* pa = static_cast<const Participant*>(oa->getUserPointer());
  auto* pb = static_cast<const Participant*>(ob->getUserPointer());
  if (!pa || !pb) return false;  // our own query objects never pair
  return meet(*pa, *pb, *this);
}

}  // namespace eng::detail
