#include "game/layout/positionImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ExecutionOrder.h"

void positionImage::onStart() {}
void positionImage::onUpdate() {}

ENG_COMPONENT(positionImage, order::Interface) {
  t.field("type", &positionImage::type, "which rule makes the button usable");
  t.field("UIbutton", &positionImage::UIbutton, "the button; this object's when empty");
}
