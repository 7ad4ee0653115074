#include "game/layout/GestionMenu.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

void GestionMenu::inverserMenuOrc() {}
void GestionMenu::inverserMenuConstruction() {}
void GestionMenu::onStart() {}

ENG_COMPONENT(GestionMenu, order::Interface) {
  t.field("menuOrc", &GestionMenu::menuOrc, "the first menu");
  t.field("menuConstruction", &GestionMenu::menuConstruction, "the second menu");
  t.field("menuOrcActif", &GestionMenu::menuOrcActif, "the first menu is open");
  t.field("menuConstructionActif", &GestionMenu::menuConstructionActif, "the second menu is open");
  t.op("inverserMenuOrc", &GestionMenu::inverserMenuOrc);
  t.op("inverserMenuConstruction", &GestionMenu::inverserMenuConstruction);
}
