#pragma once
// Decoration of the main menu.
#include "ModelSpec.h"

namespace modelgen {

ModelSpec coin();  // "Coin": a gold piece 0.6 across, its faces toward +z and -z, a raised rim

}  // namespace modelgen
