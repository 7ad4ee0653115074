#pragma once
#include <cstdint>

namespace eng {

// Identifiers of objects and components: from 1, never repeated in a process.
int32_t nextInstanceId();
// Creation order of objects and components across the process.
uint64_t nextCreationSerial();

}  // namespace eng
