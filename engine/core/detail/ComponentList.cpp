/*
 * Keeps components and their creation serials in two parallel vectors sorted by serial, so removal
 * can binary-search a slot and null it, leaving compaction to squeeze both vectors later.
 */
#include "engine/core/detail/ComponentList.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"

namespace eng::detail {

void ComponentList::add(Behaviour* c) {
  const uint64_t serial = c->serial();
  if (serials_.empty() || serials_.back() < serial) {
    items_.push_back(c);
    serials_.push_back(serial);
    return;
  }
  const auto at = std::upper_bound(serials_.begin(), serials_.end(), serial);
  // Both vectors take the same offset: serial 7 into 2, 5, 9 goes to slot 2.
  items_.insert(items_.begin() + (at - serials_.begin()), c);
  serials_.insert(at, serial);
}

void ComponentList::remove(const Behaviour* c) {
  const auto at = std::lower_bound(serials_.begin(), serials_.end(), c->serial());
  const auto slot = static_cast<size_t>(at - serials_.begin());
  assert(at != serials_.end() && items_[slot] == c);
  if (at == serials_.end() || items_[slot] != c) return;
  // The serial stays, keeping the search order intact.
  items_[slot] = nullptr;
  // With no holes left, the old firstHole_ is stale and gets overwritten.
  if (holes_++ == 0 || slot < firstHole_) firstHole_ = slot;
}

void ComponentList::tidy() {
  // Strictly more than half: 2 holes in 4 slots stay, 3 are closed.
  if (holes_ * 2 > items_.size()) compact();
}

const std::vector<Behaviour*>& ComponentList::compact() {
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

}  // namespace eng::detail
