#pragma once
// Engine-private helpers of the World's files.
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace eng::detail {

// Hooks are game code: a failure is logged and the frame goes on.
template <class F>
void guarded(const Behaviour& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log(c.type().name + "#" + hook + " failed: " + e.what());
  } catch (...) {
    log(c.type().name + "#" + hook + " failed");
  }
}

// Hands a buffer taken from a queue (by a swap) back to it, emptied, so that
// it lasts from frame to frame; unless hooks have filled the queue again.
template <class T>
void giveBack(std::vector<T>& queue, std::vector<T>& taken) {
  taken.clear();
  if (queue.empty()) queue.swap(taken);
}

}  // namespace eng::detail
