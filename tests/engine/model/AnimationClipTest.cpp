// Sampling one clip channel: values between keys, held outside them, and the
// same values whichever way the clip's time runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/model/AnimationClip.h"

namespace eng::test {
namespace {

ClipChannel channel(ChannelPath path, Interpolation interpolation, std::vector<float> times,
                    std::vector<glm::vec4> values) {
  ClipChannel c;
  c.node = 0;
  c.path = path;
  c.interpolation = interpolation;
  c.times = std::move(times);
  c.values = std::move(values);
  return c;
}

glm::vec4 turn(float degrees) {
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
  return {q.x, q.y, q.z, q.w};
}

TEST(ClipSampling, ATimeThatIsNotANumberGivesTheFirstKey) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ClipChannel c = channel(ChannelPath::Translation, Interpolation::Linear, {0.0f, 1.0f},
                                {glm::vec4(1, 0, 0, 0), glm::vec4(3, 0, 0, 0)});
  EXPECT_EQ(c.sample(nan), glm::vec4(1, 0, 0, 0));
  EXPECT_EQ(c.sample(0.5f), glm::vec4(2, 0, 0, 0));
}

// The key search starts where the last sample left it: forward, backward, after
// a wrap or a jump it must give exactly what a search from scratch gives.
TEST(ClipSampling, AKeySearchFromTheLastSampleGivesTheValuesOfAFreshOne) {
  const std::vector<ClipChannel> channels = {
      channel(ChannelPath::Translation, Interpolation::Linear, {0.0f, 0.25f, 0.5f, 0.5f, 1.0f},
              {glm::vec4(0, 0, 0, 0), glm::vec4(1, 2, 0, 0), glm::vec4(0, 4, 1, 0),
               glm::vec4(5, 0, 0, 0), glm::vec4(2, 2, 2, 0)}),
      channel(ChannelPath::Rotation, Interpolation::Linear, {0.1f, 0.4f, 0.7f, 0.9f},
              {turn(0), turn(80), turn(-170), turn(30)}),
      channel(ChannelPath::Scale, Interpolation::Step, {0.0f, 0.3f, 0.6f},
              {glm::vec4(1, 1, 1, 0), glm::vec4(2, 2, 2, 0), glm::vec4(1, 3, 1, 0)}),
      channel(ChannelPath::Rotation, Interpolation::Linear, {0.2f}, {turn(45)}),
  };
  std::vector<float> times;
  for (int i = 0; i <= 80; ++i)
    times.push_back(static_cast<float>(i) / 60.0f);  // forward, past the end
  for (int i = 80; i >= -5; --i) times.push_back(static_cast<float>(i) / 70.0f);  // backward
  for (float t : {0.95f, 0.05f, 0.5f, 0.5f, 0.25f, 0.7f, 0.1f, 1.0f, 0.0f, -1.0f, 0.45f,
                  std::numeric_limits<float>::quiet_NaN(), 0.3f, 0.9f})
    times.push_back(t);  // jumps, keys exactly, a wrap
  for (size_t c = 0; c < channels.size(); ++c) {
    ChannelCursor cursor;
    for (float t : times) {
      SCOPED_TRACE(testing::Message() << "channel " << c << " at " << t);
      EXPECT_EQ(channels[c].sample(t, cursor), channels[c].sample(t));
    }
  }
  // A key out of range, or where another clip's channel left it, is only a start.
  for (uint32_t key : {0u, 1u, 3u, 4u, 7u, 1000u}) {
    ChannelCursor cursor;
    cursor.key = key;
    EXPECT_EQ(channels[0].sample(0.3f, cursor), channels[0].sample(0.3f));
  }
}

// Between two rotation keys the pose is glm's slerp along the shorter arc,
// normalised: keys far apart, on opposite sides, almost or exactly the same.
TEST(ClipSampling, RotationsBetweenKeysAreTheNormalisedSlerpOfTheKeys) {
  const glm::vec4 tilted = glm::vec4(-0.3f, -0.5f, 0.1f, -0.8f);  // not normalised, w < 0
  const std::vector<float> times = {0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f};
  const std::vector<glm::vec4> values = {turn(0),          turn(170),  turn(-175),
                                         turn(-175.0001f), turn(-175), tilted};
  const ClipChannel c = channel(ChannelPath::Rotation, Interpolation::Linear, times, values);
  ChannelCursor cursor;
  for (int step = 0; step < 150; ++step) {
    const float t = static_cast<float>(step) / 100.0f + 0.001f;
    const size_t i =
        static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const glm::vec4 a = values[i - 1], b = values[i];
    const float u = (t - times[i - 1]) / (times[i] - times[i - 1]);
    const glm::quat q =
        glm::normalize(glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), u));
    SCOPED_TRACE(testing::Message() << "at " << t);
    EXPECT_EQ(c.sample(t, cursor), glm::vec4(q.x, q.y, q.z, q.w));
  }
}

}  // namespace
}  // namespace eng::test
