#pragma once
// Base of every component. The engine calls the hooks at fixed moments of the
// frame (see engine/SEMANTICS.md); all are optional.
#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"

namespace eng {

class Object;
class Transform;
class World;
struct TypeInfo;
class Collider;    // engine/physics
struct Collision;  // engine/physics

class Behaviour : public Handled {
 public:
  ~Behaviour() override;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const TypeInfo& type() const { return *type_; }
  // Process-unique, from 1, never repeated.
  int32_t instanceId() const { return instanceId_; }
  // Order of creation in the process (objects and components share the count).
  uint64_t serial() const { return serial_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Waiting to be destroyed at the end of this frame (itself or its object).
  bool destroyPending() const;

  // This component's own random stream, seeded from the run seed and its identifier.
  Random& random();

  // Ends every timed sequence of this component, or one of them.
  void stopSequences();
  void stopSequence(const Sequence& sequence);

  // Hooks. A type registered with ENG_COMPONENT that overrides none of start,
  // update and interface (nor do its bases) costs the frame nothing.
  virtual void onCreate() {}     // once, when first active (before any start)
  virtual void onStart() {}      // once, before the first update
  virtual void onUpdate() {}     // every frame while active and enabled
  virtual void onInterface() {}  // interface pass, once a frame
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Contacts, told to the components of both participants (the collider's own
  // object and, for a collider on a rigid body's descendant, the body's object too).
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}  // once a physics step while touching
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  int32_t instanceId_ = 0;
  uint64_t serial_ = 0;  // creation order, ties the update order within a type
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyPending_ = false;
  bool hooksDone_ = false;      // destruction hooks ran
  uint32_t sequenceCount_ = 0;  // live timed sequences (most components have none)
  std::optional<Random> random_;
};

}  // namespace eng
