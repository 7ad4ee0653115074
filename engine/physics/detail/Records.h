#pragma once
// What the simulation keeps for each switched-on collider and rigid body. The
// user pointer of every Bullet collision object is the Participant it stands for.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/detail/ShapeDesc.h"

namespace eng {
class Collider;
class Object;
class Rigidbody;
}  // namespace eng

namespace eng::detail {

class MeshShapeData;
struct BodyRec;

// Filter data of one Bullet collision object.
struct Participant {
  bool isBody = false;
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;         // a rigid body moved by forces
  bool solid = true;            // a body without solid colliders meets nothing
  const void* owner = nullptr;  // objects of the same owner never meet
};

struct ColliderRec : Participant {
  Collider* collider = nullptr;  // the record lives exactly while it is switched on
  Object* object = nullptr;      // the collider's object
  int32_t id = 0;                // the collider's instance identifier
  uint32_t serial = 0;           // of this registration, never repeated
  BodyRec* body = nullptr;       // the rigid body it belongs to, if any
  int child = -1;                // index in the body's compound; -1 with its own object
  ShapeDesc desc;
  glm::vec3 scale{1.0f};  // lossy scale when last seen
  std::unique_ptr<btCollisionShape> shape;
  std::shared_ptr<MeshShapeData> mesh;                      // the shared triangles of a mesh shape
  std::unique_ptr<btCollisionObject> own;                   // its own collision object, or none
  btTransform childTransform = btTransform::getIdentity();  // in the body, when a child
  uint64_t seenSerial = ~0ull;  // transform change serial when last synced
  size_t chain = 0;             // key of its ancestors when last attached
  size_t slot = 0;              // in Simulation::colliders_
  int touching = 0;             // pairs it has in the contact tracker
  bool awake = false;           // own object active for the next step only
  bool staticOnly = false;      // a mesh: never part of a rigid body
};

struct BodyRec : Participant {
  Rigidbody* rb = nullptr;  // the record lives exactly while it is switched on
  Object* object = nullptr;
  std::unique_ptr<btCompoundShape> compound;  // its solid colliders
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRec*> children;  // in compound order
  std::vector<ColliderRec*> attached;  // every collider of the body, children or not
  uint64_t seenSerial = ~0ull;
  size_t slot = 0;
  bool leaving = false;  // being switched off: colliders look past it
  // Settings as applied to Bullet.
  float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
  bool useGravity = true, kinematic = false, freezeRotation = false;
  btVector3 stepVelocity{0, 0, 0};                   // linear velocity before the last step
  btTransform written = btTransform::getIdentity();  // last pose given to the object
};

}  // namespace eng::detail
