#pragma once
// Makes an image pulse in green, one step a frame.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
}

class ChangeColor : public eng::Behaviour {
 public:
  eng::Ref<eng::Image> img;  // the image on this object when empty
  float value = 0;           // current green
  float minValue = 0.2f;
  float maxValue = 0.7f;
  int32_t sens = 0;  // direction of the swing: 1 up, -1 down

  void onStart() override;
  void onUpdate() override;
};
