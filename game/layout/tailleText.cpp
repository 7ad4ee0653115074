/*
 * Registers the component that carries a font size as scene data.
 */
#include "game/layout/tailleText.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(tailleText, order::Interface) {
  t.field("taillePolice", &tailleText::taillePolice, "font size, reference units");
}
