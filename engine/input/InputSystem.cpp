/*
 * Input for a frame is made and applied within one phase: scripts play first, then the tracks, and
 * then the shared state takes in the queue, so events queued by either can reach the game in the
 * same frame.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/World.h"
#include "engine/input/detail/InjectionTrack.h"
#include "engine/input/detail/InputState.h"
#include "engine/input/detail/ScriptPlayer.h"

namespace eng {

InputSystem& InputSystem::of(World& world) {
  if (auto* system = world.service<InputSystem>()) return *system;
  return world.addService(std::make_unique<InputSystem>());
}

// The input state is shared by the whole process, so this wipes it for any other world too.
InputSystem::~InputSystem() {
  detail::InputState::get().reset();
}

void InputSystem::onPhase(Phase phase, World& world) {
  if (phase != Phase::Input) return;
  const Time& time = world.time();
  for (auto& script : scripts_) script->play(time.unscaledTime());
  std::erase_if(scripts_, [](const auto& s) { return s->finished(); });
  for (auto& track : tracks_) track->play(time.unscaledTime());
  // A track nobody can add to any more leaves once it has played out.
  std::erase_if(tracks_, [](const auto& t) { return t.use_count() == 1 && t->idle(); });
  detail::InputState::get().advanceFrame(time.unscaledTime(), time.unscaledDeltaTime());
}

void InputSystem::addScript(std::shared_ptr<detail::ScriptPlayer> player) {
  scripts_.push_back(std::move(player));
}

std::shared_ptr<detail::InjectionTrack> InputSystem::newTrack() {
  // The caller shares the track; the list's own reference is the count of 1 tested in onPhase.
  return tracks_.emplace_back(std::make_shared<detail::InjectionTrack>());
}

}  // namespace eng
