#include "game/layout/ChangeColor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ExecutionOrder.h"

void ChangeColor::onStart() {}
void ChangeColor::onUpdate() {}

ENG_COMPONENT(ChangeColor, order::Interface) {
  t.field("img", &ChangeColor::img, "the image; this object's when empty");
  t.field("value", &ChangeColor::value, "current green");
  t.field("minValue", &ChangeColor::minValue, "lowest green of the swing");
  t.field("maxValue", &ChangeColor::maxValue, "highest green of the swing");
  t.field("sens", &ChangeColor::sens, "direction of the swing");
}
