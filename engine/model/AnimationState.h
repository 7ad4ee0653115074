#pragma once
// The playback state of one clip in an Animation component.
#include <string>
#include <vector>

#include "engine/model/AnimationClip.h"

namespace eng {

// What a clip does at its end. Once: it stops there, posed at its last key, and
// its time returns to 0. Loop: its time wraps around. ClampForever: it keeps
// playing, held at its last key.
enum class WrapMode { Once, Loop, ClampForever };

class AnimationState {
 public:
  explicit AnimationState(const AnimationClip& clip)
      : clip_(&clip), cursors_(clip.channels.size()) {}

  const std::string& name() const { return clip_->name; }
  float length() const { return clip_->length; }  // seconds, 0 or more
  bool playing() const { return playing_; }
  const AnimationClip& clip() const { return *clip_; }

  float time =
      0.0f;  // seconds into the clip; Loop keeps it in [0, length), ClampForever in [0, length]
  float speed = 1.0f;  // multiplies the scaled frame time; negative plays backwards
  WrapMode wrapMode = WrapMode::Once;

 private:
  friend class Animation;
  const AnimationClip* clip_;  // in the model the Animation holds
  bool playing_ = false;
  std::vector<ChannelCursor> cursors_;  // per channel of the clip: where sampling left off
};

}  // namespace eng
