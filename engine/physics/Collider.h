#pragma once
// Base of the collider components: a shape on an object that the physics
// service keeps in its world while the component is enabled and the object
// active. A collider follows its object (world position, rotation and lossy
// scale) at every physics step. Contacts are told to the components of the
// collider's own object and, when it belongs to a rigid body on an ancestor,
// to those of the body's object too (see the Physics section of SEMANTICS.md).
// A rigid body's colliders meet others by the layer of the body's object; ray
// casts and overlaps look at each collider's own object's layer.
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {

class Object;
class Rigidbody;
template <class T>
class TypeBuilder;

namespace detail {
struct ColliderRec;
struct ShapeDesc;
class Simulation;
}  // namespace detail

class Collider : public Behaviour {
 public:
  // Reports contacts but pushes nothing (no collision response).
  bool isTrigger = false;
  // Offset of the shape from the object's origin, in the object's own axes and units.
  glm::vec3 center{0.0f};

  ~Collider() override;

  // The rigid body this collider belongs to (on its object or the nearest ancestor);
  // empty for a collider without one, and while the collider is switched off.
  Ref<Rigidbody> attachedRigidbody() const;
  // The object that owns this collider's body: the rigid body's object, else its own.
  Object& owner() const;
  // In the physics world now (enabled, object active, with a usable shape).
  bool inWorld() const;

  // Engine internals: the shape in world units for the given lossy scale, and
  // the serial of the current registration in the physics world (0: none).
  virtual void describe(detail::ShapeDesc& out, glm::vec3 lossyScale) const = 0;
  uint32_t registration() const;
  // The fields every collider type shares, for the subclasses' registrations.
  template <class T>
  static void describeBase(TypeBuilder<T>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class detail::Simulation;
  detail::ColliderRec* rec_ = nullptr;  // owned by the physics service, cleared in onDisable
};

}  // namespace eng

#include "engine/core/TypeRegistry.h"

template <class T>
void eng::Collider::describeBase(TypeBuilder<T>& t) {
  t.field("isTrigger", &Collider::isTrigger, "reports contacts without pushing anything");
  t.field("center", &Collider::center, "offset of the shape in the object's own axes, units");
}
