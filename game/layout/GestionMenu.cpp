/*
 * Keeps an open flag for each menu beside the object it shows; a button flips its own menu's flag
 * and closes the other menu, so no press leaves both open.
 */
#include "game/layout/GestionMenu.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

namespace {
void show(const eng::Ref<eng::Object>& menu, bool shown) {
  if (eng::Object* o = menu.get()) o->setActive(shown);
}
}  // namespace

void GestionMenu::inverserMenuOrc() {
  menuOrcActif = !menuOrcActif;
  show(menuOrc, menuOrcActif);
  // The flag is cleared along with the object, so the other button's next press opens its menu and
  // is not spent on closing it.
  menuConstructionActif = false;
  show(menuConstruction, false);
}

void GestionMenu::inverserMenuConstruction() {
  menuConstructionActif = !menuConstructionActif;
  show(menuConstruction, menuConstructionActif);
  menuOrcActif = false;
  show(menuOrc, false);
}

void GestionMenu::onStart() {
  // Applies the flags as they were set in the scene; the exclusion itself is kept by the two
  // handlers.
  show(menuOrc, menuOrcActif);
  show(menuConstruction, menuConstructionActif);
}

ENG_COMPONENT(GestionMenu, order::Interface) {
  t.field("menuOrc", &GestionMenu::menuOrc, "the first menu");
  t.field("menuConstruction", &GestionMenu::menuConstruction, "the second menu");
  t.field("menuOrcActif", &GestionMenu::menuOrcActif, "the first menu is open");
  t.field("menuConstructionActif", &GestionMenu::menuConstructionActif, "the second menu is open");
  t.op("inverserMenuOrc", &GestionMenu::inverserMenuOrc);
  t.op("inverserMenuConstruction", &GestionMenu::inverserMenuConstruction);
}
