#pragma once
// Position, rotation and scale of an object, local to its parent.
// The world is left-handed: x right, y up, z forward. Euler angles are in
// degrees and apply roll (z), then pitch (x), then yaw (y); positive pitch
// tilts the forward axis down, positive yaw turns it toward +x.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Object;

enum class Space { Self, World };

// Rotation of the given Euler angles (degrees) in the world's convention.
glm::quat eulerToQuat(glm::vec3 degrees);
// Euler angles (degrees, each in [0, 360)) of a rotation.
glm::vec3 quatToEuler(const glm::quat& q);

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}

  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    changed();
  }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q) {  // normalised on the way in
    localRotation_ = glm::normalize(q);
    changed();
  }
  glm::vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  void setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 s) {
    localScale_ = s;
    changed();
  }

  // World space.
  glm::vec3 position() const;
  void setPosition(glm::vec3 p);
  glm::quat rotation() const;
  void setRotation(glm::quat q);
  glm::vec3 eulerAngles() const { return quatToEuler(rotation()); }
  void setEulerAngles(glm::vec3 degrees) { setRotation(eulerToQuat(degrees)); }
  void setPositionAndRotation(glm::vec3 p, glm::quat q);
  // Product of the scales up the hierarchy (exact without rotated, skewed parents).
  glm::vec3 lossyScale() const;

  // Unit axes of the object in world space.
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  // Turns the object so that forward points at target (up stays near worldUp).
  void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
  void translate(glm::vec3 delta, Space space = Space::Self);
  void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);

  // Worked out when read, from this transform and its ancestors as they
  // stand, and kept until one of them changes.
  const glm::mat4& localToWorld() const;
  const glm::mat4& worldToLocal() const;
  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;
  glm::vec3 transformDirection(glm::vec3 local) const;

  // Grows on every write to this transform or an ancestor's and on a change of
  // parent; services compare it to notice writes made by others (a navigation
  // agent warps on one). Reading it walks up to the root.
  uint64_t changeSerial() const;

  Object& object() const { return *owner_; }

 private:
  friend class Object;
  // Moves this transform's serial. Descendants notice when they are read, so
  // a write costs the same however much hangs below it.
  void changed() { ++serial_; }
  // Moves the serial when the parent's has moved since the last look.
  void followParent(uint64_t parentSerial) const;

  Object* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable uint64_t serial_ = 1;         // the change serial as last worked out
  mutable uint64_t parentSerial_ = 0;   // the parent's serial then (serials start at 1)
  mutable uint64_t worldSerial_ = 0;    // the serial world_ was worked out at
  mutable uint64_t inverseSerial_ = 0;  // the serial inverse_ was worked out at
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 inverse_{1.0f};  // of world_
};

}  // namespace eng
