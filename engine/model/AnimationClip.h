#pragma once
// A node-animation clip of a model: channels that move one node's
// translation, rotation or scale along keyframes. Sampling allocates nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

namespace eng {

enum class ChannelPath { Translation, Rotation, Scale };
enum class Interpolation { Linear, Step };

// Where sampling a channel left off, kept by whoever plays the clip (one per
// channel): a clip played forward finds its key at once, and the arc between
// two rotation keys is worked out once for all the samples between them.
struct ChannelCursor {
  uint32_t key = 0;              // the key after the last time sampled; any value is only a start
  uint32_t arcKey = 0;           // the key the arc below ends at; 0: none worked out
  glm::quat arcEnd{1, 0, 0, 0};  // that key, negated when that is the shorter way
  float arcAngle = 0.0f;         // radians between the two keys
  float arcSine = 0.0f;          // sin(arcAngle)
  bool arcStraight = false;      // keys so near that the arc is taken as a line
};

struct ClipChannel {
  int node = -1;  // index into ModelData::nodes
  ChannelPath path = ChannelPath::Rotation;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;       // seconds, never decreasing, at least one
  std::vector<glm::vec4> values;  // one per time: x y z (w unused), or a rotation x y z w

  // The value at t seconds: the first key before the first time (or for a t
  // that is not a number), the last after the last; rotations turn along the
  // shorter arc (as glm::slerp) and come out normalised.
  glm::vec4 sample(float t) const;
  // The same value, from where the cursor was left; leaves it at t. A cursor
  // belongs to this channel only.
  glm::vec4 sample(float t, ChannelCursor& cursor) const;

 private:
  // t lies in [times[key - 1], times[key]).
  glm::vec4 between(size_t key, float t, ChannelCursor& cursor) const;
};

struct AnimationClip {
  std::string name;     // "Run"; "clip<i>" when the file gives none
  float length = 0.0f;  // seconds: the latest key time of any channel, 0 or more
  std::vector<ClipChannel> channels;
};

}  // namespace eng
