/*
 * Gives every Handled a slot in one table and names it by index and generation instead of by
 * pointer. Construction reuses a freed slot first, destruction gives it back, and resolveHandle
 * compares generations to tell the present owner from an earlier one.
 */
#include "engine/core/Handle.h"

#include <vector>

namespace eng {
namespace {

struct Slot {
  Handled* target = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> free;
  size_t live = 0;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

Handled::Handled() {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].target = this;
  handle_ = {index, t.slots[index].generation};
  ++t.live;
}

Handled::~Handled() {
  Table& t = table();
  Slot& slot = t.slots[handle_.index];
  slot.target = nullptr;
  ++slot.generation;  // every handle to the old target now reads empty
  t.free.push_back(handle_.index);
  --t.live;
}

Handled* resolveHandle(HandleId id) {
  if (id.index == 0) return nullptr;
  const Table& t = table();
  if (id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  // A handle {5, 1} fails once slot 5 has moved to generation 2, even when a new object holds the
  // slot.
  return slot.generation == id.generation ? slot.target : nullptr;
}

size_t liveHandleCount() {
  return table().live;
}

}  // namespace eng
