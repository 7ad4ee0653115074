#pragma once
// Two menus of a screen that exclude each other, each opened or closed by its button.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class GestionMenu : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> menuOrc;           // set in the scene
  eng::Ref<eng::Object> menuConstruction;  // set in the scene
  bool menuOrcActif = false;               // the first menu is open (set in the scene)
  bool menuConstructionActif = false;      // the second menu is open (set in the scene)

  void inverserMenuOrc();
  void inverserMenuConstruction();

  void onStart() override;
};
