/*
 * Each contact hook raises its counter and then passes one line to note, so the counters and the
 * recorded order agree. boxObject places an object, gives it a probe through probeOf and adds its
 * box collider, so a test can read its contacts straight away.
 */
#include "tests/engine/physics/PhysicsKit.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"

namespace eng::test {

void ContactProbe::note(std::string event) {
  // Copied before the move below empties event.
  if (mirror) mirror->push_back(event);
  events.push_back(std::move(event));
}

void ContactProbe::onTriggerEnter(Collider& other) {
  ++enters;
  note("enter " + other.object().name());
  // Thrown after counting and noting, so a failing hook still leaves its record.
  if (throwOnEnter) throw std::runtime_error("boom");
  if (whenEntered) whenEntered(*this, other);
}

void ContactProbe::onTriggerStay(Collider& other) {
  ++stays;
  note("stay " + other.object().name());
}

void ContactProbe::onTriggerExit(Collider& other) {
  ++exits;
  note("exit " + other.object().name());
}

void ContactProbe::onCollisionEnter(const Collision& collision) {
  ++collisions;
  note("collision " + (collision.collider ? collision.collider->object().name() : ""));
  lastCollision = collision;
}

Object& boxObject(World& world, const std::string& name, glm::vec3 pos, glm::vec3 size,
                  bool trigger, Object* parent) {
  Object& o = world.create(name, parent);
  o.transform().setPosition(pos);
  probeOf(o);
  auto& box = o.add<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return o;
}

ENG_COMPONENT(ContactProbe, 100) {}

}  // namespace eng::test
