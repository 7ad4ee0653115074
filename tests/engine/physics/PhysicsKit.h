#pragma once
// Helpers of the physics tests: a component that records its contact hooks,
// and objects with colliders made in one line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng::test {

// Counts its contact hooks and keeps them in order as "enter Other" ...
class ContactProbe : public Behaviour {
 public:
  int enters = 0, stays = 0, exits = 0, collisions = 0;
  std::vector<std::string> events;
  std::optional<Collision> lastCollision;
  // Runs inside onTriggerEnter, after the counting.
  std::function<void(ContactProbe&, Collider&)> whenEntered;
  bool throwOnEnter = false;
  // Also gets every event, for probes on objects that are destroyed during the test.
  std::vector<std::string>* mirror = nullptr;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;
  void note(std::string event);
  void reset() {
    enters = stays = exits = collisions = 0;
    events.clear();
    lastCollision.reset();
  }
};

// An object at pos with a box collider of the given size (and a probe).
Object& boxObject(World& world, const std::string& name, glm::vec3 pos, glm::vec3 size,
                  bool trigger = false, Object* parent = nullptr);

inline ContactProbe& probeOf(Object& o) {
  if (auto* p = o.get<ContactProbe>()) return *p;
  return o.add<ContactProbe>();
}

inline uint64_t stepsOf(World& world) {
  return Physics::of(world).stepCount();
}

}  // namespace eng::test
