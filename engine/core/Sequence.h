#pragma once
// Timed sequences: C++20 coroutines that are member functions of a component.
//
//   eng::Sequence Fade::run(float seconds) {   // parameters by value
//     co_await eng::wait(0.3f);                // scaled time
//     co_await eng::wait_real(1.0f);           // unscaled time
//     co_await eng::wait_until([this] { return ready; });
//   }
//
// A sequence starts at once and runs to its first wait. It resumes on the main
// thread in the sequence phase of a later frame (never the frame it began to
// wait in). It ends when its body returns, when its component is destroyed
// (the frame is freed before the destruction hook), when its object is hidden,
// or when stopped; an exception inside it is logged and ends only that one.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace eng {

class Behaviour;

enum class WakeKind { NextFrame, ScaledTime, UnscaledTime, Predicate };

class Sequence {
 public:
  struct promise_type {
    template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, Behaviour>
    explicit promise_type(Self& self, Args&&...) : owner(&self) { attach(); }

    Sequence get_return_object() { return Sequence(id); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();

    void attach();  // registers the frame with the owner's world

    Behaviour* owner;
    uint64_t id = 0;
    bool finished = false;
    bool cancelled = false;
    WakeKind wake = WakeKind::NextFrame;
    double deadline = 0.0;        // world time to resume at, for the two timed waits
    uint64_t suspendedFrame = 0;  // frame in which the wait began
    std::function<bool()> until;
  };
  using Handle = std::coroutine_handle<promise_type>;

  // Identifies the sequence for Behaviour::stopSequence.
  uint64_t id() const { return id_; }

 private:
  explicit Sequence(uint64_t id) : id_(id) {}
  uint64_t id_;
};

struct WaitAwaiter {
  WakeKind kind;
  double seconds = 0.0;
  std::function<bool()> until;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle);
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of scaled frame time have passed.
inline WaitAwaiter wait(float seconds) {
  return {WakeKind::ScaledTime, seconds, {}};
}
// Resumes once this many seconds of unscaled time have passed (runs while paused).
inline WaitAwaiter wait_real(float seconds) {
  return {WakeKind::UnscaledTime, seconds, {}};
}
// Resumes at the first later frame in which the condition holds.
inline WaitAwaiter wait_until(std::function<bool()> condition) {
  return {WakeKind::Predicate, 0.0, std::move(condition)};
}
// Resumes in the next frame.
inline WaitAwaiter next_frame() {
  return {WakeKind::NextFrame, 0.0, {}};
}

}  // namespace eng
