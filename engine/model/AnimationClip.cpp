#include "engine/model/AnimationClip.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace eng {

glm::vec4 ClipChannel::sample(float t) const {
  if (times.empty()) return glm::vec4(0.0f);
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // First key strictly after t; t lies between keys i - 1 and i.
  const size_t i =
      static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const glm::vec4& a = values[i - 1];
  if (interpolation == Interpolation::Step) return a;
  const glm::vec4& b = values[i];
  const float span = times[i] - times[i - 1];
  const float u = span > 0.0f ? (t - times[i - 1]) / span : 1.0f;
  if (path != ChannelPath::Rotation) return a + (b - a) * u;
  const glm::quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
  const glm::quat q = glm::normalize(glm::slerp(qa, qb, u));  // the shorter arc
  return {q.x, q.y, q.z, q.w};
}

}  // namespace eng
