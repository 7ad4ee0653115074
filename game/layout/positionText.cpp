#include "game/layout/positionText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"

void positionText::onStart() {}
void positionText::onUpdate() {}

ENG_COMPONENT(positionText, order::Interface) {
  t.field("posX", &positionText::posX, "target x on the 800 x 480 reference screen");
  t.field("posY", &positionText::posY, "target y on the reference screen");
  t.field("taillePolice", &positionText::taillePolice, "base font size, used for Russian");
  t.field("bouger", &positionText::bouger, "slide in from the right");
  t.field("changePolice", &positionText::changePolice, "choose the font for the language");
  t.field("scale", &positionText::scale, "factor applied to the slid position");
  t.field("type", &positionText::type, "what the element shows");
}
