#pragma once
// A small value written by the proximity worker and readable from the main
// thread, copied whole under its own lock so that no reader sees half a write.
#include <mutex>

template <class T>
class SharedValue {
 public:
  explicit SharedValue(T value = T{}) : value_(value) {}
  SharedValue(const SharedValue&) = delete;
  SharedValue& operator=(const SharedValue&) = delete;

  T load() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return value_;
  }
  void store(T value) {
    std::lock_guard<std::mutex> guard(mutex_);
    value_ = value;
  }

 private:
  mutable std::mutex mutex_;
  T value_;
};
