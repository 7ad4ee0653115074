#pragma once
// glm to Bullet and back (Bullet is built in single precision here).
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng::detail {

inline btVector3 bt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion bt(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline glm::quat toGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace eng::detail
