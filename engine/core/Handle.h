#pragma once
// Weak handles. Game code never keeps a raw pointer to another object or
// component across frames: it keeps a Ref, which reads as empty once the
// target has been destroyed (at the end of the frame of its destruction).
// Handles belong to the main thread.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace eng {

struct HandleId {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

// Base of everything a handle can name: objects and components.
class Handled {
 public:
  Handled();
  virtual ~Handled();
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  HandleId handleId() const { return handle_; }

 private:
  HandleId handle_;
};

// The process-wide slot table behind every Ref.
Handled* resolveHandle(HandleId id);
// Live entries in the table (tests and leak checks).
size_t liveHandleCount();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? target->handleId() : HandleId{}) {}
  Ref(T& target) : id_(target.handleId()) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}

  // The target, or nullptr once it is destroyed.
  T* get() const { return static_cast<T*>(resolveHandle(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }
  void reset() { id_ = {}; }

  HandleId id() const { return id_; }
  // Same target (two empty handles are equal only if both were always empty
  // or named the same slot).
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  HandleId id_;
};

}  // namespace eng
