#pragma once
// A node-animation clip of a model: channels that move one node's
// translation, rotation or scale along keyframes. Sampling allocates nothing.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

enum class ChannelPath { Translation, Rotation, Scale };
enum class Interpolation { Linear, Step };

struct ClipChannel {
  int node = -1;  // index into ModelData::nodes
  ChannelPath path = ChannelPath::Rotation;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;       // seconds, never decreasing, at least one
  std::vector<glm::vec4> values;  // one per time: x y z (w unused), or a rotation x y z w

  // The value at t seconds: the first key before the first time, the last after
  // the last; rotations turn along the shorter arc and come out normalised.
  glm::vec4 sample(float t) const;
};

struct AnimationClip {
  std::string name;     // "Run"; "clip<i>" when the file gives none
  float length = 0.0f;  // seconds: the latest key time of any channel, 0 or more
  std::vector<ClipChannel> channels;
};

}  // namespace eng
