#pragma once
// Decoration of the main menu.
#include "ModelSpec.h"

namespace modelgen {

ModelSpec coin();  // "Coin": a gold piece 1.2 across (big enough to see from the menu camera), its
                   // faces toward +z and -z, a raised rim

}  // namespace modelgen
