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

template <class T>
std::vector<T> take(std::vector<T>& v) {
  std::vector<T> out;
  out.swap(v);
  return out;
}

}  // namespace eng::detail
