#pragma once
// The Bullet world behind the Physics service: one collision object per
// collider without a rigid body (and per trigger of a rigid body), one rigid
// body with a compound of its solid colliders per Rigidbody, the sync of
// transforms before each step and the contact reports after it.
//
// Colliders without a rigid body are static collision objects. One that is
// added or moved is active for the next step only; Bullet skips a pair of two
// inactive objects and keeps its last contact points, so resting scenery costs
// nothing per step and still reports its touching pairs.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/LayerFilter.h"
#include "engine/physics/detail/Records.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

namespace eng::detail {

class Simulation {
 public:
  Simulation();
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  // Components switched on and off; a collider switched off tells its partners
  // the exit (unless quiet: its component is being freed).
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider, bool quiet = false);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);

  // Brings Bullet up to date with the objects: transforms, shapes, layers, settings.
  void sync();
  // One step of dt seconds: sync, simulate, bodies' objects follow, contacts reported.
  void step(float dt);
  uint64_t steps() const { return steps_; }

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 g);
  LayerFilter& layers() { return layers_; }
  const LayerFilter& layers() const { return layers_; }
  btCollisionWorld& world() const { return *world_; }

  // The collider behind a Bullet object and, for a body, its compound child index.
  static ColliderRec* colliderOf(const btCollisionObject* object, int child);

 private:
  void syncBody(BodyRec& b);
  void syncCollider(ColliderRec& r);
  void applySettings(BodyRec& b, bool initial);
  void updateMass(BodyRec& b);
  BodyRec* bodyFor(const ColliderRec& r) const;
  void rehome(ColliderRec& r, bool force = false);
  void attach(ColliderRec& r);
  void detach(ColliderRec& r);
  void rebuild(ColliderRec& r, const ShapeDesc& desc);
  void place(ColliderRec& r);
  void readdOwn(ColliderRec& r);
  void readdBody(BodyRec& b);
  void bodyChanged(BodyRec& b);
  void follow(BodyRec& b);
  void wake(ColliderRec& r);
  void gather();
  btTransform colliderWorld(const ColliderRec& r) const;
  btTransform childTransform(const ColliderRec& r) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  LayerFilter layers_;
  uint64_t layerRevision_ = 0;  // of the matrix the pairs were filtered with
  ShapeFactory shapes_;
  ContactTracker contacts_;
  std::vector<std::unique_ptr<ColliderRec>> colliders_;
  std::vector<std::unique_ptr<BodyRec>> bodies_;
  uint32_t nextSerial_ = 0;
  uint64_t steps_ = 0;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace eng::detail
