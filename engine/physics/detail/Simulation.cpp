/*
 * Owns the Bullet world and mirrors switched-on colliders and rigid bodies into it as records. A
 * solid collider under a body becomes a child of that body's compound; other colliders with a
 * shape get a static collision object of their own. A step pulls outside changes in through
 * sync(), lets Bullet advance, writes dynamic poses back with follow(), then gathers contact
 * points and lets the tracker call its hooks. Bullet holds plain pointers to shapes and objects,
 * so detach() must come before they are freed.
 */
#include "engine/physics/detail/Simulation.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"

namespace eng::detail {
namespace {

// Ancestors of an object, as one number: a change means it was reparented.
size_t chainKey(const Object* o) {
  // An object without a parent gives 0. The multiplication makes the order of the ancestors count,
  // not just which ones they are.
  size_t h = 0;
  for (const Object* p = o->parent(); p; p = p->parent())
    h = h * 1000003u ^ std::hash<const void*>{}(p);
  return h;
}

// Bullet keeps a fraction of the velocity per second; ours divides it by
// 1 + drag * dt at every step.
float damping(float drag) {
  if (drag <= 0.0f) return 0.0f;
  const double dt = Time::fixedDeltaTime;
  // Bullet multiplies the velocity by (1 - damping)^dt, so this solves (1 - damping)^dt = 1 / (1 +
  // drag * dt). With drag 1 and dt 0.02, damping is 1 - 1.02^-50, about 0.63, and a step leaves 1
  // / 1.02 of the velocity.
  return static_cast<float>(1.0 - std::pow(1.0 + drag * dt, -1.0 / dt));
}

bool near(const btTransform& a, const btTransform& b) {
  const float eps = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
  const btQuaternion qa = a.getRotation(), qb = b.getRotation();
  // q and -q are the same rotation, hence the absolute value of the dot product.
  return std::abs(std::abs(qa.dot(qb)) - 1.0f) < eps;
}

btTransform poseOf(const Object& o) {
  const Transform& t = o.transform();
  return btTransform(bt(t.rotation()), bt(t.position()));
}

}  // namespace

Simulation::Simulation()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
  world_->setGravity(bt(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(&layers_);
  // Resting objects keep their bounds; we update those that move.
  world_->setForceUpdateAllAabbs(false);
  layerRevision_ = layers_.revision();
}

Simulation::~Simulation() {
  contacts_.clear();
  // Colliders go before bodies, because detaching a child still changes its body's compound and
  // re-adds the body.
  for (auto& r : colliders_) {
    detach(*r);
    r->collider->rec_ = nullptr;
  }
  for (auto& b : bodies_) {
    world_->removeRigidBody(b->body.get());
    b->rb->rec_ = nullptr;
  }
  colliders_.clear();
  bodies_.clear();
  // The world goes while the broadphase, dispatcher and solver it points to still exist.
  world_.reset();
}

void Simulation::setGravity(glm::vec3 g) {
  gravity_ = g;
  world_->setGravity(bt(g));
  // Bullet's own call passes over sleeping bodies, so the new value is set on each body that uses
  // gravity.
  for (auto& b : bodies_)
    if (b->useGravity) b->body->setGravity(bt(g));
}

ColliderRec* Simulation::colliderOf(const btCollisionObject* object, int child) {
  // The user pointer is stored as a Participant*, so it must be read back as one before the cast
  // to the record type.
  auto* p = static_cast<Participant*>(object->getUserPointer());
  if (!p) return nullptr;
  if (!p->isBody) return static_cast<ColliderRec*>(p);
  auto* b = static_cast<BodyRec*>(p);
  if (child >= 0 && static_cast<size_t>(child) < b->children.size()) return b->children[child];
  // Without a usable index a body with a single child is still unambiguous. Otherwise the answer
  // is null, and callers drop the hit or contact.
  return b->children.size() == 1 ? b->children[0] : nullptr;
}

// ----- registration -----

void Simulation::addCollider(Collider& c) {
  if (c.rec_) return;
  auto made = std::make_unique<ColliderRec>();
  ColliderRec& r = *made;
  r.collider = &c;
  r.object = &c.object();
  r.id = c.instanceId();
  r.serial = ++nextSerial_;
  r.trigger = c.isTrigger;
  r.layer = r.object->layer();
  r.staticOnly = dynamic_cast<MeshCollider*>(&c) != nullptr;
  const Transform& t = r.object->transform();
  r.seenSerial = t.changeSerial();
  r.scale = t.lossyScale();
  c.describe(r.desc, r.scale);
  r.shape =
      shapes_.build(r.desc, r.staticOnly ? static_cast<MeshCollider&>(c).mesh() : nullptr, r.mesh);
  r.slot = colliders_.size();
  colliders_.push_back(std::move(made));
  c.rec_ = &r;
  // attach() picks the collider's form from r.body, so the body has to be found first.
  r.body = bodyFor(r);
  attach(r);
}

void Simulation::removeCollider(Collider& c, bool quiet) {
  ColliderRec* r = c.rec_;
  if (!r) return;
  // The exits are collected while the record still exists but delivered at the end, when hooks
  // find the collider fully gone and the lists consistent.
  auto exits = contacts_.remove(*r);
  detach(*r);
  c.rec_ = nullptr;
  const size_t slot = r->slot;
  std::unique_ptr<ColliderRec> gone = std::move(colliders_[slot]);
  // The last record fills the gap: removing slot 1 of 4 moves slot 3 to 1 and corrects its slot
  // field. The last record itself is simply popped.
  if (slot + 1 < colliders_.size()) {
    colliders_[slot] = std::move(colliders_.back());
    colliders_[slot]->slot = slot;
  }
  colliders_.pop_back();
  gone.reset();
  if (!quiet) ContactTracker::deliver(exits);
}

void Simulation::addBody(Rigidbody& rb) {
  if (rb.rec_) return;
  auto made = std::make_unique<BodyRec>();
  BodyRec& b = *made;
  b.isBody = true;
  b.owner = &b;
  b.rb = &rb;
  b.object = &rb.object();
  b.layer = b.object->layer();
  // The body meets nothing until a solid child arrives and readdBody() sets this again.
  b.solid = false;
  b.compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
  info.m_startWorldTransform = poseOf(*b.object);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(static_cast<Participant*>(&b));
  b.seenSerial = b.object->transform().changeSerial();
  b.written = info.m_startWorldTransform;
  applySettings(b, true);
  b.body->setLinearVelocity(bt(rb.velocity_));
  b.body->setAngularVelocity(bt(rb.angularVelocity_));
  world_->addRigidBody(b.body.get());
  if (b.useGravity) b.body->setGravity(bt(gravity_));
  b.slot = bodies_.size();
  bodies_.push_back(std::move(made));
  // Must be set before the walk below, since bodyFor() finds the body through it.
  rb.rec_ = &b;
  // Switched-on colliders below it now belong to it (or to a nearer body).
  std::vector<Object*> stack{b.object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (auto& comp : o->components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->rec_) rehome(*c->rec_);
    for (Object* k : o->children()) stack.push_back(k);
  }
}

void Simulation::removeBody(Rigidbody& rb) {
  BodyRec* b = rb.rec_;
  if (!b) return;
  // Saved so that addBody() can give the velocities back when the body is switched on again.
  rb.velocity_ = toGlm(b->body->getLinearVelocity());
  rb.angularVelocity_ = toGlm(b->body->getAngularVelocity());
  // Makes bodyFor() look past this body, so its colliders move to a body higher up or stand alone.
  // The loop walks a copy because rehome() edits the attached list.
  b->leaving = true;
  for (ColliderRec* r : std::vector<ColliderRec*>(b->attached)) rehome(*r, true);
  world_->removeRigidBody(b->body.get());
  rb.rec_ = nullptr;
  const size_t slot = b->slot;
  std::unique_ptr<BodyRec> gone = std::move(bodies_[slot]);
  if (slot + 1 < bodies_.size()) {
    bodies_[slot] = std::move(bodies_.back());
    bodies_[slot]->slot = slot;
  }
  bodies_.pop_back();
}

// ----- where a collider lives -----

BodyRec* Simulation::bodyFor(const ColliderRec& r) const {
  if (r.staticOnly) return nullptr;
  // The search starts at the collider's own object and climbs, so the nearest switched-on body
  // wins.
  for (Object* o = r.object; o; o = o->parent())
    if (Rigidbody* rb = o->get<Rigidbody>(); rb && rb->rec_ && !rb->rec_->leaving) return rb->rec_;
  return nullptr;
}

void Simulation::rehome(ColliderRec& r, bool force) {
  BodyRec* want = bodyFor(r);
  const bool asChild = want && !r.trigger;
  // Nothing is done while the body, the form (child or own object) and the attachment still fit.
  // Callers pass force when they know the collider must be attached anew.
  if (!force && want == r.body && asChild == (r.child >= 0) && (r.own || r.child >= 0 || !r.shape))
    return;
  detach(r);
  r.body = want;
  attach(r);
}

void Simulation::attach(ColliderRec& r) {
  r.chain = chainKey(r.object);
  // A collider without a shape is listed too, so removeBody() can find it and hand it on.
  if (r.body) r.body->attached.push_back(&r);
  if (!r.shape) return;
  if (r.body && !r.trigger) {
    BodyRec& b = *r.body;
    r.childTransform = childTransform(r);
    b.compound->addChildShape(r.childTransform, r.shape.get());
    // Taken before the push, this equals the index the compound has just given the shape; both
    // lists must stay in the same order.
    r.child = static_cast<int>(b.children.size());
    b.children.push_back(&r);
    bodyChanged(b);
    return;
  }
  r.own = std::make_unique<btCollisionObject>();
  r.own->setCollisionShape(r.shape.get());
  r.own->setUserPointer(static_cast<Participant*>(&r));
  r.own->setWorldTransform(colliderWorld(r));
  readdOwn(r);
}

void Simulation::detach(ColliderRec& r) {
  if (r.own) {
    world_->removeCollisionObject(r.own.get());
    r.own.reset();
    r.awake = false;
  }
  if (r.child >= 0) {
    BodyRec& b = *r.body;
    const auto i = static_cast<size_t>(r.child);
    b.compound->removeChildShapeByIndex(r.child);  // moves the last child into its place
    // Mirrors the compound: removing B from A, B, C, D puts D at index 1 with child 1. If r is
    // itself the last child, these lines write to r, so its own index is cleared only afterwards.
    b.children[i] = b.children.back();
    b.children[i]->child = r.child;
    b.children.pop_back();
    r.child = -1;
    bodyChanged(b);
  }
  if (r.body) std::erase(r.body->attached, &r);
  r.body = nullptr;
}

void Simulation::rebuild(ColliderRec& r, const ShapeDesc& desc) {
  detach(r);
  std::shared_ptr<MeshShapeData> keep = std::move(r.mesh);  // until Bullet let go of it
  // Declared after keep, so the old shape is destroyed before the triangles it refers to. Holding
  // keep also leaves the cache entry valid, and a mere change of scale reuses the tree.
  std::unique_ptr<btCollisionShape> old = std::move(r.shape);
  r.desc = desc;
  r.shape = shapes_.build(
      desc, r.staticOnly ? static_cast<MeshCollider*>(r.collider)->mesh() : nullptr, r.mesh);
  r.body = bodyFor(r);
  attach(r);
}

// The filter reads a pair's layers, owners and kinds only when the pair is
// made, so a change takes the object out of the broadphase and back in.
void Simulation::readdOwn(ColliderRec& r) {
  if (!r.own) return;
  // A newly made object has no broadphase handle yet, so there is nothing to take out.
  if (r.own->getBroadphaseHandle()) world_->removeCollisionObject(r.own.get());
  r.isBody = false;
  r.layer = r.object->layer();
  r.dynamic = false;
  r.solid = true;
  // A body's trigger has the body as owner and so does not meet the body's solids. Without a body,
  // the colliders of one object share that object as owner and do not meet each other.
  r.owner = r.body ? static_cast<const void*>(r.body) : static_cast<const void*>(r.object);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.own->setCollisionFlags(flags);
  world_->addCollisionObject(r.own.get());
  wake(r);
}

void Simulation::readdBody(BodyRec& b) {
  world_->removeRigidBody(b.body.get());
  b.layer = b.object->layer();
  b.dynamic = !b.kinematic;
  // These fields must be right before the body is added, because the filter reads them as new
  // pairs form.
  b.solid = !b.children.empty();
  world_->addRigidBody(b.body.get());
  if (b.useGravity) b.body->setGravity(bt(gravity_));
  if (!b.kinematic) b.body->activate(true);
}

void Simulation::bodyChanged(BodyRec& b) {
  // The order matters: the inertia is computed from the compound's bounds, and the body should
  // re-enter the world with its mass settled.
  b.compound->recalculateLocalAabb();
  updateMass(b);
  readdBody(b);
}

void Simulation::wake(ColliderRec& r) {
  if (!r.own) return;
  // Bullet skips a pair when both sides are inactive. Being active for one step lets a new or
  // moved static object be tested against a sleeping body.
  r.own->setActivationState(ACTIVE_TAG);
  r.awake = true;
}

btTransform Simulation::colliderWorld(const ColliderRec& r) const {
  const Transform& t = r.object->transform();
  const glm::quat q = t.rotation();
  // The offset is already scaled, so it is only rotated: at (5, 0, 0), turned 90 degrees about y,
  // offset (1, 0, 0) gives (5, 0, -1).
  return btTransform(bt(q), bt(t.position() + q * r.desc.offset));
}

btTransform Simulation::childTransform(const ColliderRec& r) const {
  if (r.object == r.body->object)
    return btTransform(btQuaternion::getIdentity(), bt(r.desc.offset));
  // Expresses the collider's world pose in the body's axes: an unrotated body at (10, 0, 0) and a
  // collider at (12, 1, 0) give (2, 1, 0).
  return poseOf(*r.body->object).inverse() * colliderWorld(r);
}

// ----- rigid body settings -----

void Simulation::applySettings(BodyRec& b, bool initial) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  bool readd = false;
  // Each block compares the component with what was last applied, so unchanged settings cost no
  // Bullet call; initial forces them through.
  if (initial || rb.isKinematic != b.kinematic) {
    b.kinematic = rb.isKinematic;
    b.dynamic = !b.kinematic;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    if (b.kinematic) {
      // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION once it is set.
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      body.forceActivationState(ACTIVE_TAG);
      body.setDeactivationTime(0);
    }
    // No clamped mass equals -1, so the next block must run updateMass() for the new kind.
    b.mass = -1.0f;
    readd = !initial;
  }
  // Bullet takes zero mass as immovable, so a dynamic body keeps a small positive one.
  const float mass = std::max(rb.mass, 1e-4f);
  if (mass != b.mass) {
    b.mass = mass;
    updateMass(b);
  }
  if (initial || rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    body.setDamping(damping(rb.drag), damping(rb.angularDrag));
  }
  if (initial || rb.useGravity != b.useGravity) {
    b.useGravity = rb.useGravity;
    // The flag stops Bullet from putting the world's gravity back when the body is re-added.
    body.setFlags(b.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                               : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(b.useGravity ? bt(gravity_) : btVector3(0, 0, 0));
  }
  if (initial || rb.freezeRotation != b.freezeRotation) {
    b.freezeRotation = rb.freezeRotation;
    body.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    if (b.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
  }
  // Comes last so the body re-enters with its new settings. On the initial call it is not in the
  // world yet, and addBody() adds it.
  if (readd) readdBody(b);
}

void Simulation::updateMass(BodyRec& b) {
  btRigidBody& body = *b.body;
  if (b.kinematic) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    // Without children the inertia stays zero, which Bullet reads as no response to torque.
    if (!b.children.empty()) b.compound->calculateLocalInertia(b.mass, inertia);
    body.setMassProps(b.mass, inertia);
  }
  body.updateInertiaTensor();
}

// ----- every step -----

void Simulation::sync() {
  if (layers_.revision() != layerRevision_) {
    layerRevision_ = layers_.revision();
    // Pairs formed under the old matrix stay until their objects leave the broadphase, so
    // everything is re-added.
    for (auto& b : bodies_) readdBody(*b);
    for (auto& r : colliders_) readdOwn(*r);
  }
  for (size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
  for (size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
}

void Simulation::syncBody(BodyRec& b) {
  applySettings(b, false);
  if (b.object->layer() != b.layer) readdBody(b);
  const uint64_t serial = b.object->transform().changeSerial();
  // follow() records the serial of its own writes, so a difference here means the pose was changed
  // elsewhere.
  if (serial == b.seenSerial) return;
  b.seenSerial = serial;
  // Someone else moved the object: the body goes there (a kinematic body's
  // velocity comes from that move).
  const btTransform pose = poseOf(*b.object);
  b.body->setWorldTransform(pose);
  b.written = pose;
  if (!b.kinematic) {
    // A kinematic body keeps its old interpolation pose, since Bullet derives its velocity from
    // the distance between the two poses.
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate(true);
  }
  world_->updateSingleAabb(b.body.get());
}

void Simulation::syncCollider(ColliderRec& r) {
  Collider& c = *r.collider;
  const Transform& t = r.object->transform();
  const uint64_t serial = t.changeSerial();
  const bool moved = serial != r.seenSerial;
  if (moved) {
    r.seenSerial = serial;
    r.scale = t.lossyScale();
    if (chainKey(r.object) != r.chain) rehome(r);
  }
  if (c.isTrigger != r.trigger) {
    r.trigger = c.isTrigger;
    if (r.body) {
      rehome(r, true);  // a body's triggers have their own objects, its solids are in its compound
    } else {
      readdOwn(r);
    }
  }
  if (r.own && r.object->layer() != r.layer) readdOwn(r);
  ShapeDesc desc;
  c.describe(desc, r.scale);
  // Shapes are described afresh at each sync, which catches edited sizes as well as a new scale.
  // rebuild() attaches at the current pose, so place() is not needed after it.
  if (!(desc == r.desc)) {
    rebuild(r, desc);
    return;
  }
  if (moved) place(r);
}

void Simulation::place(ColliderRec& r) {
  if (r.own) {
    r.own->setWorldTransform(colliderWorld(r));
    world_->updateSingleAabb(r.own.get());
    wake(r);
  } else if (r.child >= 0) {
    const btTransform t = childTransform(r);
    // A child carried along by its body changes in the world but not within the body; leaving here
    // avoids waking the body for nothing.
    if (near(t, r.childTransform)) return;
    r.childTransform = t;
    BodyRec& b = *r.body;
    b.compound->updateChildTransform(r.child, t, true);
    world_->updateSingleAabb(b.body.get());
    if (!b.kinematic) b.body->activate(true);
  }
}

void Simulation::step(float dt) {
  sync();
  for (auto& b : bodies_) b->stepVelocity = b->body->getLinearVelocity();
  // With zero substeps Bullet advances once by the full dt instead of splitting or saving up time.
  world_->stepSimulation(dt, 0, dt);
  ++steps_;
  for (auto& r : colliders_)
    if (r->awake) {
      // Their one active step is over; back asleep, they cost no tests against other inactive
      // objects.
      r->own->setActivationState(ISLAND_SLEEPING);
      r->awake = false;
    }
  for (auto& b : bodies_) follow(*b);
  gather();
  // Runs after the loops over the records are finished and the objects have their new poses,
  // because hooks may switch colliders or bodies on and off.
  contacts_.report();
}

void Simulation::follow(BodyRec& b) {
  if (b.kinematic) {
    // Bullet works out a kinematic velocity during the step, so the value saved before it is
    // replaced.
    b.stepVelocity = b.body->getLinearVelocity();
    return;
  }
  const btTransform& pose = b.body->getWorldTransform();
  // A body at rest leaves its object's transform untouched.
  if (pose == b.written) return;
  b.written = pose;
  b.object->transform().setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
  // Without this, the next syncBody() would take our own write for an outside move and wake the
  // body at every step.
  b.seenSerial = b.object->transform().changeSerial();
}

void Simulation::gather() {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      ColliderRec* a = colliderOf(m->getBody0(), p.m_index0);
      ColliderRec* b = colliderOf(m->getBody1(), p.m_index1);
      if (!a || !b) continue;
      // The two surface points differ by the gap or overlap, so the middle is used: heights 1.00
      // and 0.98 give 0.99.
      const glm::vec3 point = toGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal on B points toward A, which matches the order of a and b that add()
      // expects. Points that are merely close have a positive distance and are passed on with it.
      contacts_.add(a, b, point, toGlm(p.m_normalWorldOnB), p.getDistance());
    }
  }
}

}  // namespace eng::detail
