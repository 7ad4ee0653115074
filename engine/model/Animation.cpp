/*
 * Binds a model's clips to scene nodes and plays one clip at a time, writing its channels into the
 * nodes' local transforms. Looking up or starting a clip binds at first use through ensureBound,
 * which takes model and nodes from a ModelInstance unless bind was already called from code. From
 * then on playing_ names the current clip: play and stop set it together with the state's own
 * flag, advance moves that state's time, and pose turns the time into transforms.
 */
#include "engine/model/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/model/AnimationSystem.h"
#include "engine/model/ModelInstance.h"

namespace eng {

void Animation::bind(const Model& model, std::vector<Ref<Object>> nodes) {
  model_ = model;
  nodes_ = std::move(nodes);
  // The states point into the clips of model_, so they are rebuilt whenever it changes; pointers
  // handed out by state() end here.
  states_.clear();
  playing_ = -1;
  // Set before the test for an empty model, so that one counts as bound too and ensureBound does
  // not search again.
  bound_ = true;
  if (model_.empty()) return;
  states_.reserve(model_->clips.size());
  for (const AnimationClip& c : model_->clips) states_.emplace_back(c);
  auto mark = [&](const std::vector<std::string>& names, WrapMode mode, const char* list) {
    for (const std::string& n : names) {
      const int i = indexOf(n);
      if (i >= 0)
        states_[i].wrapMode = mode;
      else
        logOnce(std::string(list) + n, "Animation#no clip \"" + n + "\" in " + model_.path() +
                                           " (" + list + ") on " + object().path());
    }
  };
  mark(loop, WrapMode::Loop, "loop");
  // Marked last, so a clip named in both lists ends up as ClampForever.
  mark(clampForever, WrapMode::ClampForever, "clampForever");
}

void Animation::ensureBound() {
  if (bound_) return;
  ModelInstance* mi = object().getInChildren<ModelInstance>(true);
  // Leaves bound_ false, so a later call tries again once a model is there.
  if (!mi) return;
  mi->build();
  if (mi->built()) bind(mi->model, mi->nodes());
}

int Animation::indexOf(std::string_view name) const {
  // Of clips with the same name, the first in model order is found.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name() == name) return static_cast<int>(i);
  return -1;
}

void Animation::logOnce(const std::string& key, const std::string& line) {
  if (std::find(logged_.begin(), logged_.end(), key) != logged_.end()) return;
  logged_.push_back(key);
  log(line);
}

bool Animation::play(std::string_view name) {
  ensureBound();
  const int i = indexOf(name);
  if (i < 0) {
    logOnce("play:" + std::string(name),
            "Animation#play: no clip \"" + std::string(name) + "\" on " + object().path());
    return false;
  }
  // Playing the current clip again skips this and just restarts it below.
  if (playing_ >= 0 && playing_ != i) {
    states_[playing_].playing_ = false;
    states_[playing_].time = 0.0f;
  }
  AnimationState& s = states_[i];
  s.playing_ = true;
  s.time = s.speed < 0.0f ? s.length() : 0.0f;
  playing_ = i;
  return true;
}

bool Animation::play() {
  const std::string name = defaultClip();
  if (name.empty()) {
    logOnce("play:", "Animation#play: no clips on " + object().path());
    return false;
  }
  return play(name);
}

void Animation::stop() {
  if (playing_ < 0) return;
  states_[playing_].playing_ = false;
  states_[playing_].time = 0.0f;
  playing_ = -1;
}

bool Animation::isPlaying() const {
  return playing_ >= 0;
}

bool Animation::isPlaying(std::string_view name) const {
  return playing_ >= 0 && states_[playing_].name() == name;
}

AnimationState* Animation::state(std::string_view name) {
  ensureBound();
  const int i = indexOf(name);
  return i < 0 ? nullptr : &states_[i];
}

const std::vector<AnimationState>& Animation::states() {
  ensureBound();
  return states_;
}

std::string Animation::defaultClip() {
  ensureBound();
  if (states_.empty()) return {};
  if (clip.empty()) return states_.front().name();
  // An unknown name is still returned, not replaced by the first clip, so play() then fails on it
  // and returns false.
  if (indexOf(clip) < 0)
    logOnce("clip:" + clip, "Animation#no default clip \"" + clip + "\" on " + object().path());
  return clip;
}

void Animation::sample() {
  if (playing_ >= 0) pose(states_[playing_], states_[playing_].time);
}

void Animation::advance(float dt) {
  if (playing_ < 0) return;
  AnimationState& s = states_[playing_];
  const float length = s.length();
  s.time += dt * s.speed;
  switch (s.wrapMode) {
    case WrapMode::Loop:
      if (length > 0.0f) {
        // With length 2, time 2.2 becomes 0.2. Played backwards, -0.2 keeps its sign in fmod and
        // becomes 1.8 by the next line.
        s.time = std::fmod(s.time, length);
        if (s.time < 0.0f) s.time += length;
        if (s.time >= length) s.time = 0.0f;  // rounding of a tiny negative remainder
      } else {
        s.time = 0.0f;
      }
      break;
    case WrapMode::ClampForever:
      s.time = std::clamp(s.time, 0.0f, length);
      break;
    case WrapMode::Once:
      // Time 0 itself does not end the clip, so one played backwards still shows its first key. A
      // clip of length 0 ends at its first advance.
      if (s.time >= length || s.time < 0.0f) {
        // Pose before stop, which sets the time back to 0: at length 1, a time of 1.05 is posed at
        // 1.0.
        if (!culled_) pose(s, std::clamp(s.time, 0.0f, length));  // ends at the key it ran into
        stop();
        return;
      }
      break;
  }
  if (!culled_) pose(s, s.time);
}

// Writes only the values that differ from the node's, so a node held still
// keeps its change serial.
void Animation::pose(AnimationState& s, float t) {
  const std::vector<ClipChannel>& channels = s.clip().channels;
  for (size_t c = 0; c < channels.size(); ++c) {
    const ClipChannel& ch = channels[c];
    // The cast turns a node of -1 into a huge index, so one test covers both ends.
    if (static_cast<size_t>(ch.node) >= nodes_.size()) continue;
    Object* node = nodes_[ch.node].get();
    if (!node) continue;  // destroyed, or outside the scene
    const glm::vec4 v = ch.sample(t, s.cursors_[c]);
    Transform& tr = node->transform();
    switch (ch.path) {
      case ChannelPath::Translation:
        if (glm::vec3(v) != tr.localPosition()) tr.setLocalPosition(glm::vec3(v));
        break;
      case ChannelPath::Rotation: {
        // Values hold x y z w, while the constructor takes w first.
        const glm::quat q(v.w, v.x, v.y, v.z);
        // Compares in normalised form, or a key slightly off unit length would count as a change
        // in every frame.
        if (glm::normalize(q) != tr.localRotation()) tr.setLocalRotation(q);
        break;
      }
      case ChannelPath::Scale:
        if (glm::vec3(v) != tr.localScale()) tr.setLocalScale(glm::vec3(v));
        break;
    }
  }
}

void Animation::onStart() {
  ensureBound();
  if (!bound_) log("Animation#no model under " + object().path());
  // A clip already started from code is not replaced by the default one.
  if (playAutomatically && !isPlaying() && !states_.empty()) play();
}

void Animation::onEnable() {
  AnimationSystem::of(world()).add(*this);
}

void Animation::onDisable() {
  // Looks the service up without adding it, unlike onEnable: with no service there is nothing to
  // leave.
  if (auto* system = world().service<AnimationSystem>()) system->remove(*this);
}

ENG_COMPONENT(Animation, order::Late) {
  t.field("playAutomatically", &Animation::playAutomatically, "plays the default clip at start");
  t.field("clip", &Animation::clip, "the default clip; empty: the model's first");
  t.field("loop", &Animation::loop, "names of the clips that wrap around at their end");
  t.field("clampForever", &Animation::clampForever,
          "names of the clips that hold their last pose and keep playing; others play once");
}

}  // namespace eng
