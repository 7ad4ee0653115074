/*
 * Implements the component calls that reach the object or its world through object_, which must be
 * set before they are used.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const {
  return object_->transform();
}
World& Behaviour::world() const {
  return object_->world();
}

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Stored before the world is told, so its handler reads the new value.
  enabled_ = enabled;
  object_->world().onEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && object_->activeInHierarchy();
}

bool Behaviour::destroyPending() const {
  return destroyPending_ || object_->destroyPending();
}

Random& Behaviour::random() {
  // Created at the first request and kept, so later calls continue the same stream.
  if (!random_) random_.emplace(Random::forOwner(static_cast<uint64_t>(instanceId_)));
  return *random_;
}

}  // namespace eng
