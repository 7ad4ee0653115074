/*
 * Ties a collider component to its record in the physics service. Enabling registers it, disabling
 * removes it, and the getters read the record through rec_, giving empty or fallback answers while
 * it is null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Records.h"
#include "engine/physics/detail/Simulation.h"

namespace eng {

Collider::~Collider() {
  // Normally gone with the disable hook; never leave the service a dangling record.
  if (!rec_) return;
  if (World* w = World::current())
    if (auto* p = w->service<Physics>()) p->simulation().removeCollider(*this, true);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  return rec_ && rec_->body ? Ref<Rigidbody>(rec_->body->rb) : Ref<Rigidbody>();
}

Object& Collider::owner() const {
  return rec_ && rec_->body ? *rec_->body->object : object();
}

bool Collider::inWorld() const {
  return rec_ && rec_->shape;
}

// ContactTracker compares this serial with the one saved in an event, to notice a collider
// registered anew in between.
uint32_t Collider::registration() const {
  return rec_ ? rec_->serial : 0;
}

void Collider::onEnable() {
  Physics::of(world()).addCollider(*this);
}

void Collider::onDisable() {
  // Physics::of would create a service merely to remove from it, so this only looks for an
  // existing one.
  if (auto* p = world().service<Physics>()) p->removeCollider(*this);
}

}  // namespace eng
