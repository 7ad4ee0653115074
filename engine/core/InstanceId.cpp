/*
 * Two independent atomic counters, so threads may draw numbers at the same time without a repeat.
 */
#include "engine/core/InstanceId.h"

#include <atomic>
#include <limits>
#include <stdexcept>

namespace eng {
namespace {
std::atomic<int64_t> gNextId{1};
std::atomic<uint64_t> gNextSerial{1};
}  // namespace

int32_t nextInstanceId() {
  const int64_t id = gNextId++;
  // The 64-bit counter passes 2147483647 without wrapping, so later calls throw too.
  if (id > std::numeric_limits<int32_t>::max())
    throw std::overflow_error("instance identifiers exhausted");
  return static_cast<int32_t>(id);
}

uint64_t nextCreationSerial() {
  return gNextSerial++;
}

}  // namespace eng
