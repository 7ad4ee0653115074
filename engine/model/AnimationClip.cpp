#include "engine/model/AnimationClip.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace eng {

glm::vec4 ClipChannel::sample(float t) const {
  ChannelCursor cursor;
  return sample(t, cursor);
}

glm::vec4 ClipChannel::sample(float t, ChannelCursor& cursor) const {
  if (times.empty()) return glm::vec4(0.0f);
  if (!(t > times.front())) return values.front();  // also a t that is not a number
  if (t >= times.back()) return values.back();
  // The first key strictly after t: from the last one found while t is at or
  // past the key before it (a clip played forward), else by a binary search.
  size_t i = cursor.key;
  if (i == 0 || i >= times.size() || times[i - 1] > t) {
    i = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  } else {
    while (times[i] <= t) ++i;  // ends before the last key, which lies after t
  }
  cursor.key = static_cast<uint32_t>(i);
  return between(i, t, cursor);
}

glm::vec4 ClipChannel::between(size_t i, float t, ChannelCursor& cursor) const {
  const glm::vec4& a = values[i - 1];
  if (interpolation == Interpolation::Step) return a;
  const glm::vec4& b = values[i];
  const float span = times[i] - times[i - 1];
  const float u = span > 0.0f ? (t - times[i - 1]) / span : 1.0f;
  if (path != ChannelPath::Rotation) return a + (b - a) * u;
  // glm::slerp, with what depends on the two keys alone kept in the cursor:
  // the same operations on the same values, so the same pose.
  const glm::quat qa(a.w, a.x, a.y, a.z);
  if (cursor.arcKey != i) {
    glm::quat end(b.w, b.x, b.y, b.z);
    float cosine = glm::dot(qa, end);
    if (cosine < 0.0f) {  // the other way round is shorter
      end = -end;
      cosine = -cosine;
    }
    cursor.arcKey = static_cast<uint32_t>(i);
    cursor.arcEnd = end;
    cursor.arcStraight = cosine > 1.0f - glm::epsilon<float>();
    cursor.arcAngle = cursor.arcStraight ? 0.0f : glm::acos(cosine);
    cursor.arcSine = glm::sin(cursor.arcAngle);
  }
  const glm::quat& z = cursor.arcEnd;
  const glm::quat q =
      cursor.arcStraight
          ? glm::quat(glm::mix(qa.w, z.w, u), glm::mix(qa.x, z.x, u), glm::mix(qa.y, z.y, u),
                      glm::mix(qa.z, z.z, u))
          : (glm::sin((1.0f - u) * cursor.arcAngle) * qa + glm::sin(u * cursor.arcAngle) * z) /
                cursor.arcSine;
  const glm::quat n = glm::normalize(q);
  return {n.x, n.y, n.z, n.w};
}

}  // namespace eng
