#pragma once
// Engine-private: components in creation order, as the frame walks them and
// the lookups by type read them. Taking one out leaves a hole (a binary search,
// no shifting); holes close once they are half the list, or when the list is
// handed out whole.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {
class Behaviour;
}

namespace eng::detail {

class ComponentList {
 public:
  // A new component goes last; an older one goes to its place.
  void add(Behaviour* component);
  // Leaves a hole where the component was.
  void remove(const Behaviour* component);

  // Slots, holes (nullptr) included: walks read by index, since hooks may add meanwhile.
  size_t slots() const { return items_.size(); }
  Behaviour* at(size_t slot) const { return items_[slot]; }
  bool empty() const { return items_.size() == holes_; }

  // Closes the holes when they are half the list.
  void tidy();
  // The list without holes.
  const std::vector<Behaviour*>& compact();

 private:
  std::vector<Behaviour*> items_;
  std::vector<uint64_t> serials_;  // creation serials of items_, kept for the holes too
  size_t holes_ = 0;
  size_t firstHole_ = 0;  // no hole before it; new components' holes come late, so
                          // closing them moves little
};

}  // namespace eng::detail
