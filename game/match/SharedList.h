#pragma once
// A list shared with the proximity worker thread. The list object is its own
// lock: every access goes through lock(), or through the short calls below,
// each of which holds the lock for its whole duration.
#include <cstddef>
#include <mutex>
#include <vector>

template <class T>
class SharedList {
 public:
  // Access to the items for as long as the guard lives.
  class Guard {
   public:
    explicit Guard(SharedList& list) : lock_(list.mutex_), items_(list.items_) {}
    std::vector<T>& items() const { return items_; }
    std::vector<T>& operator*() const { return items_; }
    std::vector<T>* operator->() const { return &items_; }

   private:
    std::unique_lock<std::mutex> lock_;
    std::vector<T>& items_;
  };

  SharedList() = default;
  SharedList(const SharedList&) = delete;
  SharedList& operator=(const SharedList&) = delete;

  [[nodiscard]] Guard lock() { return Guard(*this); }

  std::vector<T> snapshot() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return items_;
  }
  void clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    items_.clear();
  }
  size_t size() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return items_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<T> items_;
};
