#pragma once
// The physics service on Bullet: colliders, triggers, rigid bodies, the layer
// matrix, ray casts and sphere overlaps. In the physics phase it runs fixed
// steps of Time::fixedDeltaTime from its own accumulator of scaled frame time
// (at most maxStepsPerFrame a frame; the rest is dropped), each followed by the
// contact reports of that step (see the Physics section of engine/SEMANTICS.md).
//
// Queries see the colliders where the last step (or syncTransforms) put them;
// a collider that has just been switched on is there at once.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class Rigidbody;
class World;

namespace detail {
class Simulation;
}

class Physics : public Service {
 public:
  static constexpr int maxStepsPerFrame = 8;
  // Rays longer than this (also "any distance") are cut to it, world units.
  static constexpr float maxRayDistance = 100000.0f;
  static constexpr float infinity = std::numeric_limits<float>::infinity();

  // The world's physics service, added on first use.
  static Physics& of(World& world);
  // Every layer but 2 ("Ignore Raycast"): what rays see unless told otherwise.
  static LayerMask defaultRaycastLayers() { return {~(1u << 2)}; }

  Physics();
  ~Physics() override;
  void onPhase(Phase phase, World& world) override;

  // Units per second squared; (0, -9.81, 0) at first.
  glm::vec3 gravity() const;
  void setGravity(glm::vec3 gravity);

  // Colliders on layers a and b never meet (symmetric; a == b for one layer with itself).
  // Layers are 0 to 31; takes effect at the next step and lasts for the world's life.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision(int a, int b) const;

  // The closest collider the ray hits within maxDistance on the mask's layers
  // (a collider's layer is its own object's). Triggers count unless hitTriggers
  // is false; a collider the ray starts inside is not hit.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = infinity,
                                    LayerMask mask = defaultRaycastLayers(),
                                    bool hitTriggers = true) const;
  // Every collider the ray hits, nearest first, each once.
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = infinity,
                                     LayerMask mask = defaultRaycastLayers(),
                                     bool hitTriggers = true) const;
  // A ray from the camera through a screen point (pixels, origin bottom left).
  std::optional<RaycastHit> raycastFromScreen(const Camera& camera, glm::vec2 screenPoint,
                                              float maxDistance = infinity,
                                              LayerMask mask = defaultRaycastLayers(),
                                              bool hitTriggers = true) const;
  // Every collider inside the sphere or touching it, triggers included unless
  // told otherwise, in the order of their instance identifiers.
  std::vector<Ref<Collider>> overlapSphere(glm::vec3 center, float radius,
                                           LayerMask mask = LayerMask::all(),
                                           bool hitTriggers = true) const;

  // Moves the colliders to their objects now, as a step would, for queries
  // made after writes in the same frame.
  void syncTransforms();
  // Physics steps run since the service was made.
  uint64_t stepCount() const;

  // Engine internals: components register while switched on.
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  detail::Simulation& simulation() { return *sim_; }

 private:
  std::unique_ptr<detail::Simulation> sim_;
  double accumulator_ = 0.0;  // scaled seconds not yet stepped
};

}  // namespace eng
