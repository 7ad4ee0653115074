/*
 * Works out world-space values for a tree of objects from their local position, rotation and
 * scale. A write only moves the transform's own serial; a matrix read climbs to the root, passes
 * each parent's serial down through followParent, and rebuilds only the matrices whose serial has
 * moved. World-space setters convert into the parent's space and store local values, so the result
 * depends on where the ancestors stand at the time of the call. Even const readers update the
 * mutable caches.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace eng {
namespace {

// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.000001 rounds to exactly 360
// once 360 is added, and the last test brings it to 0.
float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

}  // namespace

glm::quat eulerToQuat(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // roll first, then pitch, then yaw
}

glm::vec3 quatToEuler(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row]. M = Ry * Rx * Rz.
  const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
  // Rounding can push the element slightly past 1, where asin would give NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  // Both atan2 pairs share the factor cos(x), which cancels out. Near a pitch of 90 degrees up or
  // down it vanishes, and yaw and roll can no longer be told apart.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {  // gimbal lock: put it all in yaw
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

// A new parent comes with a write here (Object::setParent), so comparing the
// serial of whatever parent stands above now is enough.
void Transform::followParent(uint64_t parentSerial) const {
  // Tested for equality, not order, since a new parent's serial may be lower than the old one's.
  if (parentSerial == parentSerial_) return;
  parentSerial_ = parentSerial;
  ++serial_;
}

uint64_t Transform::changeSerial() const {
  // The parent brings its own serial up to date first, so a write at the root reaches here through
  // each level between.
  if (const Object* parent = owner_->parent()) followParent(parent->transform().changeSerial());
  return serial_;
}

const glm::mat4& Transform::localToWorld() const {
  const Transform* up = owner_->parent() ? &owner_->parent()->transform() : nullptr;
  const glm::mat4* upWorld = nullptr;
  if (up) {
    upWorld = &up->localToWorld();
    // The call above has just refreshed up->serial_; read before it, the field could be stale.
    followParent(up->serial_);
  }
  if (worldSerial_ != serial_) {
    // Read from right to left: scale, then rotation, then translation, and the parent's matrix
    // last.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                            glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    world_ = upWorld ? *upWorld * local : local;
    worldSerial_ = serial_;
  }
  return world_;
}

const glm::mat4& Transform::worldToLocal() const {
  // This must come before the serial test, because it may move serial_.
  const glm::mat4& world = localToWorld();
  if (inverseSerial_ != serial_) {
    // A zero scale here or in an ancestor leaves the matrix without an inverse, so scales must be
    // non-zero for this.
    inverse_ = glm::inverse(world);
    inverseSerial_ = serial_;
  }
  return inverse_;
}

glm::vec3 Transform::position() const {
  // At the top it is the local position, which is what the matrix would give.
  if (!owner_->parent()) return localPosition_;
  return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(glm::vec3 p) {
  const Object* parent = owner_->parent();
  setLocalPosition(parent ? parent->transform().inverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
  const Object* parent = owner_->parent();
  // Multiplies the rotations up the chain instead of reading the matrix, which also carries scale.
  return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(glm::quat q) {
  const Object* parent = owner_->parent();
  // World rotation is parent * local, so local is inverse(parent) * world.
  setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * q : q);
}

// One write for both, with the values of setPosition, then setRotation.
void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
  if (const Object* parent = owner_->parent()) {
    const Transform& up = parent->transform();
    localPosition_ = up.inverseTransformPoint(p);
    localRotation_ = glm::normalize(glm::inverse(up.rotation()) * q);
  } else {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
  }
  changed();
}

glm::vec3 Transform::lossyScale() const {
  const Object* parent = owner_->parent();
  return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  const glm::vec3 to = target - position();
  // Within a millionth of a unit there is no usable direction, so the rotation is kept.
  if (glm::dot(to, to) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(to);
  // With worldUp = y and f = z this gives x, the right axis.
  glm::vec3 r = glm::cross(worldUp, f);
  if (glm::dot(r, r) < 1e-12f)
    r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
  // Still zero when worldUp and f both lie along z, so x stands in.
  if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::translate(glm::vec3 delta, Space space) {
  // The delta is rotated but not scaled: an object of scale 2 still moves by the delta's own
  // length.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
  const glm::quat q = eulerToQuat(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(glm::vec3 local) const {
  // Position and scale play no part, so the vector keeps its length.
  return rotation() * local;
}

}  // namespace eng
