/*
 * Runs the simulation in fixed steps inside the frame loop and passes the public physics calls on
 * to it. onPhase() adds each frame's time to accumulator_ and spends it in whole steps, so a frame
 * may run no step, one or several. The other methods check layers or build a ray where needed,
 * then forward to sim_ or to the queries over it.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/detail/Queries.h"
#include "engine/physics/detail/Simulation.h"

namespace eng {
namespace {

void checkLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0 to 31");
}

}  // namespace

Physics& Physics::of(World& world) {
  if (auto* p = world.service<Physics>()) return *p;
  return world.addService(std::make_unique<Physics>());
}

Physics::Physics() : sim_(std::make_unique<detail::Simulation>()) {}

// Defined here because unique_ptr needs the complete Simulation type to delete it.
Physics::~Physics() = default;

void Physics::onPhase(Phase phase, World& world) {
  if (phase != Phase::Physics) return;
  // Read once, so a change made by code running inside a step counts from the next physics phase.
  const double dt = Time::fixedDeltaTime;
  // A little slack, so that frames of 1/50 s give one step each despite rounding.
  const double slack = 1e-6;
  accumulator_ += world.time().deltaTime();
  int steps = 0;
  // With dt 0.02, a frame of 0.05 s runs two steps and keeps 0.01. A frame of 0.35 s stops at
  // eight steps with 0.19 left, and the fmod below cuts that to 0.01.
  while (accumulator_ + slack >= dt && steps < maxStepsPerFrame) {
    // The slack can leave this slightly below zero; the next frame's time makes up for it.
    accumulator_ -= dt;
    ++steps;
    sim_->step(static_cast<float>(dt));
  }
  // Too far behind: the rest is dropped rather than piled onto later frames.
  if (accumulator_ + slack >= dt) accumulator_ = std::fmod(accumulator_, dt);
}

glm::vec3 Physics::gravity() const {
  return sim_->gravity();
}
void Physics::setGravity(glm::vec3 gravity) {
  sim_->setGravity(gravity);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  // Both layers are checked before the matrix is touched, so a bad one changes nothing.
  checkLayer(a);
  checkLayer(b);
  sim_->layers().ignore(a, b, ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) const {
  checkLayer(a);
  checkLayer(b);
  return sim_->layers().ignored(a, b);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           bool hitTriggers) const {
  return detail::Queries::raycast(*sim_, ray, maxDistance, mask, hitTriggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            bool hitTriggers) const {
  return detail::Queries::raycastAll(*sim_, ray, maxDistance, mask, hitTriggers);
}

std::optional<RaycastHit> Physics::raycastFromScreen(const Camera& camera, glm::vec2 screenPoint,
                                                     float maxDistance, LayerMask mask,
                                                     bool hitTriggers) const {
  return raycast(camera.screenPointToRay(screenPoint), maxDistance, mask, hitTriggers);
}

std::vector<Ref<Collider>> Physics::overlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                  bool hitTriggers) const {
  return detail::Queries::overlapSphere(*sim_, center, radius, mask, hitTriggers);
}

void Physics::syncTransforms() {
  sim_->sync();
}
uint64_t Physics::stepCount() const {
  return sim_->steps();
}

void Physics::addCollider(Collider& collider) {
  sim_->addCollider(collider);
}
void Physics::removeCollider(Collider& collider) {
  sim_->removeCollider(collider);
}
void Physics::addBody(Rigidbody& body) {
  sim_->addBody(body);
}
void Physics::removeBody(Rigidbody& body) {
  sim_->removeBody(body);
}

}  // namespace eng
