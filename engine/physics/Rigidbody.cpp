/*
 * Gives game code access to a Bullet body's motion through the record in rec_. Reads come from
 * Bullet while there is a record and from the stored fields otherwise. Velocity writes always
 * reach the stored fields and go on to Bullet for a dynamic body, whereas forces and torques are
 * dropped when there is no record or the body is kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Records.h"

namespace eng {

using detail::bt;
using detail::toGlm;

Rigidbody::~Rigidbody() {
  // Normally gone with the disable hook; never leave the service a dangling record.
  if (!rec_) return;
  if (World* w = World::current())
    if (auto* p = w->service<Physics>()) p->removeBody(*this);
}

void Rigidbody::onEnable() {
  Physics::of(world()).addBody(*this);
}

void Rigidbody::onDisable() {
  if (auto* p = world().service<Physics>()) p->removeBody(*this);
}

glm::vec3 Rigidbody::velocity() const {
  return rec_ ? toGlm(rec_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(glm::vec3 v) {
  // Stored even without a record, so that velocity() gives it back while the body is switched off.
  velocity_ = v;
  if (!rec_ || rec_->kinematic) return;  // a kinematic body's velocity comes from its moves
  rec_->body->setLinearVelocity(bt(v));
  // Bullet does not move a sleeping body, so it must be woken for the new velocity to have an
  // effect.
  rec_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return rec_ ? toGlm(rec_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
  angularVelocity_ = w;
  if (!rec_ || rec_->kinematic) return;
  rec_->body->setAngularVelocity(bt(w));
  rec_->body->activate(true);
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  if (!rec_ || rec_->kinematic) return;
  btRigidBody& b = *rec_->body;
  // The floor keeps the division for Impulse finite when mass is 0.
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(bt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels it: 10 units/s^2 at mass
      // 2 becomes a force of 20.
      b.applyCentralForce(bt(force * m));
      break;
    case ForceMode::Impulse:
      // An impulse of 6 at mass 2 adds 3 units/s, seen by velocity() at once.
      b.setLinearVelocity(b.getLinearVelocity() + bt(force / m));
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + bt(force));
      break;
  }
  b.activate(true);
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
  if (!rec_ || rec_->kinematic || freezeRotation) return;
  btRigidBody& b = *rec_->body;
  const btMatrix3x3& invInertia = b.getInvInertiaTensorWorld();
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(bt(torque));
      break;
    case ForceMode::Acceleration:
      // The inverse of the inverse inertia is the inertia itself, and inertia times angular
      // acceleration is the torque. A zero determinant has no inverse, so nothing is applied.
      if (invInertia.determinant() != 0.0f) b.applyTorque(invInertia.inverse() * bt(torque));
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(bt(torque));
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + bt(torque));
      break;
  }
  b.activate(true);
}

bool Rigidbody::isSleeping() const {
  return rec_ && !rec_->kinematic && !rec_->body->isActive();
}

void Rigidbody::wakeUp() {
  if (rec_ && !rec_->kinematic) rec_->body->activate(true);
}

ENG_COMPONENT(Rigidbody, order::Data) {
  t.field("mass", &Rigidbody::mass, "kilograms, > 0");
  t.field("drag", &Rigidbody::drag, "per second, >= 0; velocity / (1 + drag * 0.02) each step");
  t.field("angularDrag", &Rigidbody::angularDrag, "per second, >= 0, for the spin");
  t.field("useGravity", &Rigidbody::useGravity, "the world's gravity acts on it");
  t.field("isKinematic", &Rigidbody::isKinematic, "moved by its transform, not by forces");
  t.field("freezeRotation", &Rigidbody::freezeRotation, "the simulation never turns it");
}

}  // namespace eng
