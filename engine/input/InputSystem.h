#pragma once
// The input phase of the frame: plays the injected gestures, then applies every
// event queued since the previous frame to Input's process-wide state. Add it
// once per world with InputSystem::of(world); until then nothing reaches Input.
// Ending the world (removing the service) clears all input state.
#include <memory>
#include <vector>

#include "engine/core/Service.h"

namespace eng {

class World;

namespace detail {
class InjectionTrack;
class ScriptPlayer;
}  // namespace detail

class InputSystem : public Service {
 public:
  // The world's input service, added on first use.
  static InputSystem& of(World& world);

  InputSystem() = default;
  ~InputSystem() override;

  void onPhase(Phase phase, World& world) override;

  // Engine internals: a new line of gestures for an InputInjector, played in the input phase.
  std::shared_ptr<detail::InjectionTrack> newTrack();
  // Engine internals: an input script, played in the input phase before the gestures.
  void addScript(std::shared_ptr<detail::ScriptPlayer> player);

 private:
  std::vector<std::shared_ptr<detail::ScriptPlayer>> scripts_;
  std::vector<std::shared_ptr<detail::InjectionTrack>> tracks_;
};

}  // namespace eng
