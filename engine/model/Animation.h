#pragma once
// Plays the node-animation clips of a model: those of the ModelInstance on the
// same object or below it (found at first use), or of nodes bound from code.
// One clip plays at a time. Its time advances in the animation phase by the
// scaled frame time times its speed, and its channels write the node objects'
// local transforms. Switched off, the component freezes clip time and pose;
// culled, it keeps the time running and only stops posing.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/model/AnimationState.h"
#include "engine/model/Model.h"

namespace eng {

class Object;

class Animation : public Behaviour {
 public:
  // Scene data, read when the clips are bound (first use). A clip in neither
  // list plays once.
  bool playAutomatically = true;          // plays the default clip at start
  std::string clip;                       // the default clip; empty: the model's first
  std::vector<std::string> loop;          // clips that wrap around (WrapMode::Loop)
  std::vector<std::string> clampForever;  // clips held at their last key (WrapMode::ClampForever)

  // Starts the clip from its beginning (its end when its speed is negative),
  // stopping any other. An unknown name plays nothing, returns false and is
  // logged once per name.
  bool play(std::string_view name);
  bool play();  // the default clip
  // Stops the clip playing; its time returns to 0 and the nodes keep their pose.
  void stop();
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;
  // A clip's state (time, speed, wrap mode), or nullptr; kept until the component goes or rebinds.
  AnimationState* state(std::string_view name);
  // Every clip's state, in model order.
  const std::vector<AnimationState>& states();
  // The default clip's name ("" without clips).
  std::string defaultClip();
  // Poses the nodes now from the playing clip at its current time.
  void sample();
  // Takes the clips of a model whose nodes were built from code
  // (ModelInstance::buildNodes); nodes are by node index of the model.
  void bind(const Model& model, std::vector<Ref<Object>> nodes);

  // Culled (out of view): clips run on, end and loop exactly as in view, but
  // no node is posed. Posing takes up again at the next animation phase.
  void setCulled(bool culled) { culled_ = culled; }
  bool culled() const { return culled_; }

  // Moves the playing clip on by dt scaled seconds and poses (the animation phase).
  void advance(float dt);

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;
  static constexpr size_t noSlot = std::numeric_limits<size_t>::max();

  void ensureBound();
  int indexOf(std::string_view name) const;
  void pose(AnimationState& s, float t);
  void logOnce(const std::string& key, const std::string& line);

  Model model_;
  std::vector<Ref<Object>> nodes_;      // by node index: the channel bindings
  std::vector<AnimationState> states_;  // by clip index
  int playing_ = -1;                    // clip index, or -1
  bool bound_ = false;
  bool culled_ = false;
  std::vector<std::string> logged_;
  size_t systemSlot_ = noSlot;  // place in AnimationSystem while registered
};

}  // namespace eng
