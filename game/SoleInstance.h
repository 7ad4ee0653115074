#pragma once
// The components that live once in the whole process (music, advertising,
// the game server's client): the first one created becomes the instance and
// survives every scene load; a later copy removes its own object at once.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

// Called from the component's creation hook; false when `self` is a copy,
// which is then destroyed and must do nothing more.
template <class T>
bool becomeSoleInstance(eng::Ref<T>& instance, T& self) {
  if (T* first = instance.get(); first && first != &self) {
    self.world().destroy(self.object());
    return false;
  }
  instance = &self;
  self.world().keepAlive(self.object());
  return true;
}
