/*
 * Ties coroutine frames to the world of their component: a frame registers itself while its
 * promise is built, each wait writes its wake condition into the promise, and stopping goes
 * through the world.
 */
#include "engine/core/Sequence.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

void Sequence::promise_type::attach() {
  // Ids start at 1, which leaves 0 free to mean no sequence in stopSequence.
  static uint64_t nextId = 1;
  id = nextId++;
  owner->world().attachSequence(Handle::from_promise(*this));
}

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log(owner->type().name + "#sequence failed: " + e.what());
  } catch (...) {
    log(owner->type().name + "#sequence failed");
  }
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) {
  auto& p = handle.promise();
  const Time& t = p.owner->world().time();
  p.wake = kind;
  p.suspendedFrame = t.frameCount();
  p.until = std::move(until);
  // Deadlines are absolute: wait(0.5f) begun at time 2.0 is due at 2.5.
  if (kind == WakeKind::ScaledTime) p.deadline = t.time() + seconds;
  if (kind == WakeKind::UnscaledTime) p.deadline = t.unscaledTime() + seconds;
}

void Behaviour::stopSequences() {
  world().cancelSequences(*this);
}

void Behaviour::stopSequence(const Sequence& sequence) {
  if (sequence.id() != 0) world().cancelSequences(*this, sequence.id());
}

}  // namespace eng
