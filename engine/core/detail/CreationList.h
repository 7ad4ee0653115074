#pragma once
// Engine-private: objects or components in creation order, as the frame walks
// them and the lookups read them. Taking one out leaves a hole (a binary
// search, no shifting); holes close once they are half the list, or when the
// list is handed out whole.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {
class Behaviour;
}

namespace eng::detail {

// T has serial(), its creation order, which never changes.
template <class T>
class CreationList {
 public:
  // A new one goes last; an older one goes to its place, which is its own
  // hole when it was taken out before (an object given its name back).
  void add(T* item) {
    const uint64_t serial = item->serial();
    if (serials_.empty() || serials_.back() < serial) {
      items_.push_back(item);
      serials_.push_back(serial);
      return;
    }
    const auto at = std::lower_bound(serials_.begin(), serials_.end(), serial);
    const auto slot = static_cast<size_t>(at - serials_.begin());
    if (at != serials_.end() && *at == serial) {
      assert(!items_[slot]);
      if (!items_[slot]) {
        items_[slot] = item;
        --holes_;
      }
      return;
    }
    items_.insert(items_.begin() + slot, item);
    serials_.insert(at, serial);
  }
  // Leaves a hole where it was.
  void remove(const T* item) {
    const auto at = std::lower_bound(serials_.begin(), serials_.end(), item->serial());
    const auto slot = static_cast<size_t>(at - serials_.begin());
    assert(at != serials_.end() && items_[slot] == item);
    if (at == serials_.end() || items_[slot] != item) return;
    items_[slot] = nullptr;
    if (holes_++ == 0 || slot < firstHole_) firstHole_ = slot;
  }

  // Slots, holes (nullptr) included: walks read by index, since hooks may add meanwhile.
  size_t slots() const { return items_.size(); }
  T* at(size_t slot) const { return items_[slot]; }
  bool empty() const { return items_.size() == holes_; }

  // Closes the holes when they are half the list.
  void tidy() {
    if (holes_ * 2 > items_.size()) compact();
  }
  // The list without holes.
  const std::vector<T*>& compact() {
    if (holes_ == 0) return items_;
    size_t kept = firstHole_;
    for (size_t i = firstHole_; i < items_.size(); ++i) {
      if (!items_[i]) continue;
      items_[kept] = items_[i];
      serials_[kept] = serials_[i];
      ++kept;
    }
    items_.resize(kept);
    serials_.resize(kept);
    holes_ = 0;
    return items_;
  }

 private:
  std::vector<T*> items_;
  std::vector<uint64_t> serials_;  // creation serials of items_, kept for the holes too
  size_t holes_ = 0;
  size_t firstHole_ = 0;  // no hole before it; new ones' holes come late, so
                          // closing them moves little
};

using ComponentList = CreationList<Behaviour>;

}  // namespace eng::detail
