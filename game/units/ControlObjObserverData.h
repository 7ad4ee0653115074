#pragma once
// A plain record a unit stores and hands back to selection; nothing reads it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Texture.h"

struct ControlObjObserverData {
  std::vector<std::shared_ptr<const eng::Texture>> options;
  int32_t optionsRows = 0;
  int32_t optionsColumns = 0;
};
